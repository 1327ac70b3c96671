// Program entry: the application, the program folder and the main window.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "app/shutdown_signals.h"
#include "app/single_instance.h"
#include "core/version.h"
#include "dialogs/about_box.h"
#include "dialogs/splash_window.h"
#include "platform/program_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvolin");
  QApplication::setApplicationVersion(tarvolin::kVersion);
  QApplication::setWindowIcon(QIcon(tarvolin::ProgramIcon(64)));
  tarvolin::InitProgramFolder(argc, argv);
  // One copy at a time: a second start brings the first forward and ends before it reads or
  // writes anything.
  tarvolin::SingleInstance instance;
  if (instance.ActivateRunningCopy()) {
    if (instance.EndMessage().empty()) return 0;
    QMessageBox::warning(nullptr, QStringLiteral("Tarvolin"),
                         QString::fromStdString(instance.EndMessage()));
    return 1;
  }
  tarvolin::SplashWindow splash(tarvolin::kVersion);
  splash.show();
  tarvolin::MainWindow window;
  instance.SetOnActivate([&window] { window.BringToFront(); });
  // A kill, a closed terminal or the session's end runs the same unload as Exit: from the event
  // loop, also when it comes during a deal, a count or a pick.
  tarvolin::ShutdownSignals outside_ends([&](int) {
    splash.hide();
    window.EndFromOutside();
  });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.CommitExitSettings(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                   [&window] { window.UnloadForQuit(); });
  if (!window.Load(&splash)) return 1;
  if (std::getenv("TARVOLIN_REPORT_STARTUP") != nullptr) {
    // For the start-up measurement: the moment the event loop first runs with the window up.
    QTimer::singleShot(0, [] {
      using namespace std::chrono;
      std::fprintf(
          stderr, "usable %lld\n",
          static_cast<long long>(
              duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    });
  }
  return app.exec();
}
