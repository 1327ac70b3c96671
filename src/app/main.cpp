// Program entry: the application, the program folder and the main window.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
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
  if (instance.ActivateRunningCopy()) return 0;
  tarvolin::SplashWindow splash(tarvolin::kVersion);
  splash.show();
  tarvolin::MainWindow window;
  instance.SetOnActivate([&window] { window.BringToFront(); });
  if (!window.Load(&splash)) return 1;
  if (std::getenv("TARVOLIN_REPORT_STARTUP") != nullptr) {
    // For the start-up measurement: the moment the event loop first runs with the window up.
    QTimer::singleShot(0, [] {
      using namespace std::chrono;
      std::fprintf(stderr, "usable %lld\n",
                   static_cast<long long>(
                       duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    });
  }
  return app.exec();
}
