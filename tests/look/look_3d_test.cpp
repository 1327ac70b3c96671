/*
 * Checks that the 3-D look goes onto a dialog and comes off again without residue, that lines turn
 * into grooves unless their text opts out, and that a bevelled panel reserves its bevel as frame
 * width. The fixture switches the look on before each of its tests and off afterwards, because
 * Apply3DLook leaves dialogs alone while it is off. The panel test needs no switch and so stands
 * outside the fixture.
 */
#include "look/look_3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "look/panel_3d.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

class Look3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the look
    // missing.
    ASSERT_TRUE(Switch3DOn());
  }
  void TearDown() override { Switch3DOff(); }
};

// The dialog must stay the first member: initialisers run in declaration order and the children
// need a constructed parent. As their parent it also deletes them.
struct SampleDialog {
  QDialog dialog;
  QPushButton* button = new QPushButton("&OK", &dialog);
  QCheckBox* check = new QCheckBox("Check", &dialog);
  QLineEdit* edit = new QLineEdit(&dialog);
  QListWidget* list = new QListWidget(&dialog);
  QLabel* label = new QLabel("plain", &dialog);
};

TEST_F(Look3DTest, ApplyStylesTheFaceAndControlsAndRemoveRestoresThem) {
  SampleDialog d;
  const QColor before = d.dialog.palette().color(QPalette::Window);
  QStyle* appStyle = QApplication::style();

  Apply3DLook(d.dialog);
  EXPECT_EQ(d.dialog.palette().color(QPalette::Window), kLightGrey);
  EXPECT_TRUE(d.dialog.autoFillBackground());
  for (QWidget* w : std::initializer_list<QWidget*>{d.button, d.check, d.edit, d.list}) {
    EXPECT_EQ(w->style(), Style3D()) << w->metaObject()->className();
    EXPECT_TRUE(Has3DLook(*w));
  }
  // Labels are not among the controls the look restyles.
  EXPECT_FALSE(Has3DLook(*d.label));
  EXPECT_EQ(d.label->style(), appStyle);

  Apply3DLook(d.dialog);  // a second load changes nothing, and one unload still undoes it all
  Remove3DLook(d.dialog);
  EXPECT_EQ(d.dialog.palette().color(QPalette::Window), before);
  EXPECT_FALSE(d.dialog.autoFillBackground());
  for (QWidget* w : std::initializer_list<QWidget*>{d.button, d.check, d.edit, d.list}) {
    EXPECT_EQ(w->style(), appStyle);
    EXPECT_FALSE(Has3DLook(*w));
  }
}

TEST_F(Look3DTest, WhileSwitchedOffDialogsKeepTheirLook) {
  // TearDown switches off once more after this, so a repeated Switch3DOff has to be harmless.
  Switch3DOff();
  SampleDialog d;
  Apply3DLook(d.dialog);
  EXPECT_FALSE(Has3DLook(d.dialog));
  EXPECT_FALSE(Has3DLook(*d.button));
  EXPECT_NE(d.dialog.palette().color(QPalette::Window), kLightGrey);
}

TEST_F(Look3DTest, LinesBecomeGroovesUnlessMarkedNo3D) {
  struct Case {
    const char* description;
    bool inWhatsThis;
    bool grooved;
  };
  // The mark is found anywhere in the text and in either case, but its space counts: "NO3D" still
  // gives a groove.
  const Case cases[] = {
      {"", false, true},       {"separator", false, true},
      {"NO 3D", false, false}, {"drawn flat: no 3d please", false, false},
      {"No 3D", true, false},  {"NO3D", false, true},
  };
  for (const Case& c : cases) {
    QFrame line;
    line.resize(200, 2);
    line.setFrameStyle(QFrame::HLine | QFrame::Plain);
    if (c.inWhatsThis)
      line.setWhatsThis(c.description);
    else
      line.setProperty("description", c.description);
    Draw3DLine(line);
    EXPECT_EQ(line.frameShadow() == QFrame::Sunken, c.grooved) << c.description;
    EXPECT_EQ(line.frameShape(), QFrame::HLine) << c.description;
  }
}

TEST(Panel3DTest, BevelWidthIsTheFrameAroundTheContents) {
  test::TestApp();
  Panel3D panel(nullptr, Panel3D::Bevel::Raised, 4);
  panel.resize(80, 108);
  EXPECT_EQ(panel.frameWidth(), 4);
  // The bevel is taken from both sides: 80 - 2 * 4 = 72 and 108 - 2 * 4 = 100.
  EXPECT_EQ(panel.contentsRect(), QRect(4, 4, 72, 100));
  EXPECT_EQ(panel.frameShadow(), QFrame::Raised);

  panel.setBevel(Panel3D::Bevel::Inset);
  panel.setBevelWidth(7);
  EXPECT_EQ(panel.frameShadow(), QFrame::Sunken);
  EXPECT_EQ(panel.frameWidth(), 7);

  panel.setBevel(Panel3D::Bevel::None);
  EXPECT_EQ(panel.frameWidth(), 0);
  // The width outlives the missing bevel, so it is stored apart from the frame width, which is 0
  // here.
  EXPECT_EQ(panel.bevelWidth(), 7);
}

}  // namespace
}  // namespace tarvolin
