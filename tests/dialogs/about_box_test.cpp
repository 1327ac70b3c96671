/*
 * Checks the about box from two sides: figures filled in by hand must reach its labels in a fixed
 * order, and figures measured on the running machine must be plausible. The first test keeps the
 * 3-D switch on for as long as the box is open, so it can see the look on the box and then gone.
 */
#include "dialogs/about_box.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "look/look_3d.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(AboutBoxTest, ShowsVersionAndTheMachineFiguresLevelWithTheirLabels) {
  test::TestApp();
  ASSERT_TRUE(Switch3DOn());
  AboutFacts facts;
  facts.system = "Linux 6.1.0 x86_64";
  facts.freeMemoryKB = 123456;
  facts.levels = {42, 97, 99};
  facts.mathCoprocessor = false;
  AboutBox box("1.21", facts);
  EXPECT_EQ(box.windowTitle(), "About Tarvolin");
  EXPECT_EQ(box.findChild<QLabel*>("lblProgram")->text(), "Tarvolin v1.21");
  EXPECT_FALSE(box.findChild<QLabel*>("picIcon")->pixmap().isNull());
  EXPECT_EQ(box.findChild<QLabel*>("lblInfo")->text().split('\n'),
            QStringList({"Linux 6.1.0 x86_64", "Free Memory:", "Free System Resources:",
                         "Free GDI Resources:", "Free User Resources:", "Math Co-processor:"}));
  // Row n here answers row n of lblInfo, so the text starts with an empty line opposite the system
  // name; "123456 KB" then lands beside "Free Memory:".
  EXPECT_EQ(box.findChild<QLabel*>("lblInfoValues")->text().split('\n'),
            QStringList({"", "123456 KB", "42%", "97%", "99%", "None"}));
  EXPECT_EQ(box.findChild<QFrame*>("Line1")->frameShadow(), QFrame::Sunken);
  EXPECT_TRUE(Has3DLook(box));

  box.show();
  box.findChild<QPushButton*>("btnOK")->click();
  EXPECT_FALSE(box.isVisible());
  // Checked before Switch3DOff, so it is closing the box that must take the look away.
  EXPECT_FALSE(Has3DLook(box));
  Switch3DOff();
}

TEST(AboutBoxTest, MeasuredFactsAreThisMachines) {
  const AboutFacts facts = MeasureAboutFacts();
  EXPECT_FALSE(facts.system.empty());
  EXPECT_GT(facts.freeMemoryKB, 0u);
  EXPECT_EQ(AboutInfoLines(facts).values.last(), facts.mathCoprocessor ? "Present" : "None");
}

}  // namespace
}  // namespace tarvolin
