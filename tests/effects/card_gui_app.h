// Gives the picture tests the application object that fonts and widgets need.
#pragma once

#include <QApplication>

namespace tarvolin::test {

// Creates the process's QApplication on first use unless one exists already; it lives until exit.
inline void EnsureGuiApp() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tarvolin-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace tarvolin::test
