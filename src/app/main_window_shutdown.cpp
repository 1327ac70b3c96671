// The ends of the program that come from outside the window: signals and the session manager.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "app/main_window.h"
#include "effects/wipe_delay.h"

namespace tarvolin {

void MainWindow::WriteExitKeys() {
  if (options_.SaveOptionsOnExit) ShowOptions();
  WriteExitSettings(ini_path_, options_, LayoutName());
}

void MainWindow::CommitExitSettings() {
  if (loaded_ && !unloaded_) WriteExitKeys();
}

void MainWindow::EndFromOutside() {
  SetWipesHurried(true);
  closing_ = true;
  ended_from_outside_ = true;
  // Each open modal dialog (a message, the broke dialog, a settings dialog) is dismissed as by
  // its Cancel; its caller then returns into the closing window.
  for (int guard = 0; guard < 16; ++guard) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
  // While a procedure of the game runs, the close follows its return (Run); otherwise now.
  if (running_ == 0) QTimer::singleShot(0, this, &QWidget::close);
}

}  // namespace tarvolin
