/*
 * Checks a dialog that edits a step count owned by the caller. Its label follows the scroll bar at
 * once, but the caller's variable changes only on OK.
 */
#include "dialogs/exploding_effect_dialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(ExplodingEffectDialog, ShowsStepsAndKeepsThemOnCancel) {
  test::TestApp();
  for (int start : {0, 40, 2000}) {
    int steps = start;
    ExplodingEffectDialog d(steps);
    EXPECT_EQ(d.objectName(), "frmExplodingEffect");
    EXPECT_EQ(d.windowTitle(), "Exploding Effect");
    auto* value = d.findChild<QLabel*>("lbl_Value");
    auto* bar = d.findChild<QScrollBar*>("hsc_Steps");
    ASSERT_TRUE(value && bar);
    EXPECT_EQ(value->text(), QString::number(start));
    // 500 differs from all three starting values, so a write to steps before OK would show up
    // after Cancel.
    bar->setValue(500);
    EXPECT_EQ(value->text(), "500");
    d.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_EQ(steps, start);
  }
  int steps = 200;
  ExplodingEffectDialog d(steps);
  d.findChild<QScrollBar*>("hsc_Steps")->setValue(1);
  d.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(d.findChild<QLabel*>("lblInstruction")->text().startsWith(" Use the scrollbar"));
}

TEST(ExplodingEffectDialog, SitsAThirdOfTheFreeHeightFromTheTop) {
  test::TestApp();
  int steps = 200;
  ExplodingEffectDialog d(steps);
  const QRect s = QGuiApplication::primaryScreen()->geometry();
  // Only the height is split in thirds: on a 900 high screen a 300 high dialog has 600 free and
  // sits 200 down, while across it is centred.
  EXPECT_EQ(d.y(), s.y() + (s.height() - d.height()) / 3);
  EXPECT_EQ(d.x(), s.x() + (s.width() - d.width()) / 2);
}

}  // namespace
}  // namespace tarvolin
