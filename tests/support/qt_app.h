// One QApplication for the test programs that drive widgets.
#pragma once

#include <QApplication>

namespace tarvolin::test {

inline QApplication& TestApp() {
  if (qApp == nullptr) {
    static int argc = 1;
    static char name[] = "tarvolin-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  return *static_cast<QApplication*>(qApp);
}

}  // namespace tarvolin::test
