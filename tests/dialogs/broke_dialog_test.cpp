/*
 * Feeds the broke dialog cash amounts of 0, -5 and 1; the first two must give the losing texts and
 * the last must not. The zero case also covers placement, the result of the button and the 3-D
 * look, which has to be on before the dialog is built.
 */
#include "dialogs/broke_dialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "look/look_3d.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(BrokeDialogTest, BrokeTextsCentringAndNewGameCloses) {
  test::TestApp();
  ASSERT_TRUE(Switch3DOn());
  BrokeDialog dialog(0);
  EXPECT_EQ(dialog.objectName(), "frm_Broke");
  EXPECT_EQ(dialog.windowTitle(), "You Lost!");
  auto* label = dialog.findChild<QLabel*>("lbl_Broke");
  auto* button = dialog.findChild<QPushButton*>("btn_NewGame");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(label->text(), "You Are Broke!");
  EXPECT_EQ(button->text(), "New Game");

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Adding screen.x() keeps this right when the primary screen does not start at 0; on an 800 wide
  // screen a 300 wide dialog sits 250 in.
  EXPECT_EQ(dialog.x(), screen.x() + (screen.width() - dialog.width()) / 2);
  EXPECT_EQ(dialog.y(), screen.y() + (screen.height() - dialog.height()) / 2);
  EXPECT_TRUE(Has3DLook(dialog));

  dialog.show();
  button->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(Has3DLook(dialog));
  EXPECT_FALSE(Has3DLook(*button));
  Switch3DOff();
}

TEST(BrokeDialogTest, NegativeCashIsBrokeTooButPositiveCashIsNot) {
  test::TestApp();
  // The temporary dialog lives until the end of the full expression, so the label pointer is still
  // valid when its text is read.
  EXPECT_EQ(BrokeDialog(-5).findChild<QLabel*>("lbl_Broke")->text(), "You Are Broke!");
  BrokeDialog notBroke(1);
  EXPECT_NE(notBroke.windowTitle(), "You Lost!");
  EXPECT_TRUE(notBroke.findChild<QLabel*>("lbl_Broke")->text().isEmpty());
}

}  // namespace
}  // namespace tarvolin
