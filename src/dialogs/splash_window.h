// The splash window frmSplash shown while the game loads; its OK releases the main window.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace tarvolin {

inline constexpr int kSplashWidth = 576;  // nine tenths of 640 x 480
inline constexpr int kSplashHeight = 432;

// The program's picture on the splash window: a fan of cards over stacks of chips.
QPixmap DrawSplashPicture(QSize size, qreal ratio = 1.0);

class SplashWindow : public QWidget {
 public:
  // Borderless, light grey, centred on the screen and above other windows; OK starts disabled.
  explicit SplashWindow(const QString& versionText, QWidget* parent = nullptr);

  // Called by the main window when it has finished loading.
  void EnableOk();

  // What OK does after the splash window has closed itself: the main window enables itself,
  // shows the colour warning, and so on.
  void SetOnOk(std::function<void()> onOk) { on_ok_ = std::move(onOk); }

  QPushButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A close from the window manager acts as OK; before OK can be pressed it is kept for then.
  void closeEvent(QCloseEvent* event) override;

 private:
  void OkClicked();

  QString version_;
  QLabel* image_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::function<void()> on_ok_;
  bool done_ = false;             // OK has acted
  bool close_requested_ = false;  // closed before OK was enabled
};

}  // namespace tarvolin
