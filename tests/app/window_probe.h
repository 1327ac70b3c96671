// What the window tests do to a control: find it by its object name, type a key at the table.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tarvolin::test {

template <typename T>
T* FindNamed(const QObject& window, const char* name) {
  T* w = window.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// A key as the player types it with the table in front: the Deal button has the focus.
inline void TypeAtTable(const QObject& window, char c) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
  QApplication::sendEvent(FindNamed<QPushButton>(window, "btn_Deal"), &press);
}

}  // namespace tarvolin::test
