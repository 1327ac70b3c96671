/*
 * Checks the dialog that edits three resource thresholds, each a whole number from 1 to 100. Ok()
 * takes the boxes in order and stores each changed value in the options and the settings file,
 * until a bad one stops it with a message and gets the focus. Values before the bad one therefore
 * stay stored. ParseThreshold(), tested on its own at the end, does the rounding and rejects what
 * is not a number in range.
 */
#include "dialogs/resources_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/ini_file.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

class ResourcesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    // Three different values, so that a box showing the wrong threshold is noticed.
    options.SysRes = 20;
    options.GDIRes = 30;
    options.USERRes = 40;
  }
  QLineEdit* Box(ResourcesDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }

  test::TempFolder folder;
  // Needs the folder above it to be built first. The file does not exist until something is
  // written.
  std::string ini = folder.file("TARVOLIN.INI");
  PresentationOptions options;
  std::vector<QString> messages;
  ResourcesDialog::Inform inform = [this](const QString& title, const QString& text) {
    EXPECT_EQ(title, "Monitor Resources");
    messages.push_back(text);
  };
};

TEST_F(ResourcesDialogTest, ShowsTheThresholdsAndEnterMovesTheFocusOn) {
  ResourcesDialog d(options, ini, nullptr, inform);
  EXPECT_EQ(d.windowTitle(), "Monitor Resources");
  EXPECT_EQ(Box(d, "txtSysRes")->text(), "20");
  EXPECT_EQ(Box(d, "txtGDIRes")->text(), "30");
  EXPECT_EQ(Box(d, "txtUserRes")->text(), "40");
  d.show();
  const char* order[] = {"txtSysRes", "txtGDIRes", "txtUserRes", "cmdOK"};
  Box(d, order[0])->setFocus();
  for (int i = 0; i < 3; ++i) {
    // The middle box gets the keypad's Enter, the others the main key; both must move the focus.
    QKeyEvent enter(QEvent::KeyPress, i == 1 ? Qt::Key_Enter : Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Box(d, order[i]), &enter);
    // An ignored key would go on to the dialog, where Enter presses the default button.
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(d.focusWidget()->objectName(), order[i + 1]);
  }
  EXPECT_TRUE(d.isVisible());  // Enter in the boxes never pressed OK
  EXPECT_TRUE(messages.empty());
}

TEST_F(ResourcesDialogTest, BadValuesKeepTheDialogOpenOnTheOffendingBox) {
  // Some fail only after rounding: 0.4 becomes 0 and 100.6 becomes 101, both out of range.
  for (const char* bad : {"0", "101", "abc", "", "0.4", "100.6", "nan", "1e9"}) {
    messages.clear();
    ResourcesDialog d(options, ini, nullptr, inform);
    d.show();
    Box(d, "txtGDIRes")->setText(bad);
    d.Ok();
    ASSERT_EQ(messages.size(), 1u) << bad;
    EXPECT_EQ(messages[0], "You must enter a numeric value from 1 - 100.");
    EXPECT_TRUE(d.isVisible()) << bad;
    EXPECT_EQ(d.focusWidget(), Box(d, "txtGDIRes")) << bad;
  }
  EXPECT_EQ(options.GDIRes, 30);
}

TEST_F(ResourcesDialogTest, ChangedValuesAreWrittenAtOnceEvenWhenALaterBoxFails) {
  WriteIniString("Settings", "GDIRes", "30", ini);
  ResourcesDialog d(options, ini, nullptr, inform);
  d.show();
  // Blanks around the number are accepted. This box comes first, so its value is stored before the
  // third one fails.
  Box(d, "txtSysRes")->setText(" 100 ");
  Box(d, "txtGDIRes")->setText("30.4");  // rounds to the stored value: nothing to write
  Box(d, "txtUserRes")->setText("-3");
  d.Ok();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(options.SysRes, 100);
  EXPECT_EQ(ReadIniInt("Settings", "SysRes", ini), 100);
  EXPECT_EQ(options.USERRes, 40);
  // Reading gives -999 for a key that is not there, so the rejected box wrote nothing.
  EXPECT_EQ(ReadIniInt("Settings", "USERRes", ini), -999);

  // The dialog is still open, so correcting the one box and pressing OK again finishes the job.
  Box(d, "txtUserRes")->setText("1");
  d.Ok();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(options.USERRes, 1);
  EXPECT_EQ(ReadIniInt("Settings", "USERRes", ini), 1);
  EXPECT_EQ(ReadIniInt("Settings", "GDIRes", ini), 30);
}

TEST(ParseThresholdTest, RoundsHalfToEven) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2, and 100.5 gives 100, which is
  // still in range.
  EXPECT_EQ(ParseThreshold("1.5"), 2);
  EXPECT_EQ(ParseThreshold("2.5"), 2);
  EXPECT_EQ(ParseThreshold("100.5"), 100);
  // Rounds to 0, which is below the range.
  EXPECT_EQ(ParseThreshold("0.5"), std::nullopt);
  EXPECT_EQ(ParseThreshold("12abc"), std::nullopt);
}

}  // namespace
}  // namespace tarvolin
