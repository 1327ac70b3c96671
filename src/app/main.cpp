// Program entry: the application, the program folder and the main window.
#include <QApplication>

#include "app/main_window.h"
#include "platform/program_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvolin");
  QApplication::setApplicationVersion("1.21");
  tarvolin::InitProgramFolder(argc, argv);
  tarvolin::MainWindow window;
  if (!window.Load()) return 1;
  return app.exec();
}
