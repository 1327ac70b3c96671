/*
 * Opens the effects dialog on a settings object, drives its child widgets by object name, and
 * reads back both the widgets and the settings. The fixture owns the settings, which the dialog
 * edits in place, so a test fills them in before Open() and can watch them change without closing
 * the dialog. Picture callbacks return flat colours, so a single sampled pixel tells whether the
 * face or the back is showing. The fixture has to outlive the dialog it opens.
 */
#include "dialogs/special_effects_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "effects/wipe_fixture.h"
#include "effects/wipe_view.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

using List = SpecialEffectsDialog::List;

// Two flat fills that cannot be confused. qRgb() sets alpha to 255, so the tests mask these with
// 0xffffff before comparing them with Shown().
const QRgb kBack = qRgb(0, 0, 200), kKing = qRgb(200, 0, 0);

struct Fixture {
  EffectSettings settings;
  // Card codes in the order the face callback received them, which reveals repeated requests as
  // well as wrong codes.
  std::vector<int> facesAsked;

  // The application object must exist before any widget is constructed. The seeded random source
  // keeps runs repeatable.
  std::unique_ptr<SpecialEffectsDialog> Open(List list) {
    test::TestApp();
    auto face = [this](int code, QSize size, qreal) {
      facesAsked.push_back(code);
      QImage img(size, QImage::Format_RGB32);
      img.fill(kKing);
      return img;
    };
    auto back = [](QSize size, qreal) {
      QImage img(size, QImage::Format_RGB32);
      img.fill(kBack);
      return img;
    };
    return std::make_unique<SpecialEffectsDialog>(list, settings, face, back,
                                                  test::SeededRandom(2));
  }
};

template <class T>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Samples (36, 50), the middle of a 72 x 100 picture, and drops the alpha byte so that only the
// colour is compared.
QRgb Shown(QWidget& dialog) {
  return Child<WipeView>(dialog, "pic2")->image().pixel(36, 50) & 0xffffff;
}

TEST(SpecialEffectsDialog, TheFocusFrameIsOnTheSelectedOption) {
  struct Case {
    List list;
    int wipe, index;
  };
  // Slow effects start at 32, so an option's index there is the effect number less 32: 45 gives 13
  // and 63 gives 31.
  for (const Case& c : {Case{List::kFast, 14, 14}, Case{List::kFast, 0, 0},
                        Case{List::kSlow, 45, 13}, Case{List::kSlow, 63, 31}}) {
    Fixture f;
    f.settings.WipeNo = static_cast<int16_t>(c.wipe);
    auto d = f.Open(c.list);
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->option(c.index)) << c.wipe;
    EXPECT_TRUE(d->option(c.index)->isChecked());
  }
}

TEST(SpecialEffectsDialog, LoadCarriesTheEffectOverIntoItsList) {
  struct Case {
    List list;
    int before, after;
    bool checkEnabled;
  };
  // An effect already in the list stays. From the other list, the last two map to their
  // counterparts (62 to 30, 31 to 63), and the rest fall to the list's first entry (45 to 0, 5 to
  // 32), as does the out-of-range 64. The check box is enabled just for the last two options of
  // either list.
  for (const Case& c : {Case{List::kFast, 45, 0, false}, Case{List::kFast, 62, 30, true},
                        Case{List::kFast, 63, 31, true}, Case{List::kFast, 5, 5, false},
                        Case{List::kFast, 31, 31, true}, Case{List::kSlow, 31, 63, true},
                        Case{List::kSlow, 30, 62, true}, Case{List::kSlow, 5, 32, false},
                        Case{List::kSlow, 45, 45, false}, Case{List::kSlow, 64, 32, false}}) {
    Fixture f;
    f.settings.WipeNo = static_cast<int16_t>(c.before);
    // Both flags are on, so the later isChecked() test holds whichever of the two boxes the list
    // shows.
    f.settings.FastEffects = true;
    f.settings.SlowEffects = true;
    auto d = f.Open(c.list);
    const bool fast = c.list == List::kFast;
    EXPECT_EQ(d->objectName(), fast ? "frmSpecialEffects" : "frmSpecialEffects2");
    // Read before any click: opening the dialog already writes the carried-over number to the
    // settings, and OK must then leave it alone.
    EXPECT_EQ(f.settings.WipeNo, c.after) << c.before;
    EXPECT_TRUE(d->option(c.after - (fast ? 0 : 32))->isChecked());
    auto* check = Child<QCheckBox>(*d, fast ? "chkFast" : "chkSlow");
    EXPECT_EQ(check->isEnabled(), c.checkEnabled) << c.before;
    if (c.checkEnabled) {
      EXPECT_TRUE(check->isChecked());
    }
    Child<QPushButton>(*d, "cmdOK")->click();
    EXPECT_EQ(f.settings.WipeNo, c.after);
  }
}

TEST(SpecialEffectsDialog, OptionsCheckBoxAndScrollBarsApplyAtOnce) {
  Fixture f;
  // Effect 30 is one of the two that enable the check box; a disabled box would ignore the clicks
  // below.
  f.settings.WipeNo = 30;
  f.settings.FastEffects = true;
  auto d = f.Open(List::kFast);
  EXPECT_EQ(d->option(0)->text(), "No Effect");
  EXPECT_EQ(d->option(14)->text(), "Left to Right");
  // The radio buttons share one object name, so option(index) is what tells them apart.
  EXPECT_EQ(d->findChildren<QRadioButton*>("OptEffect").size(), 32);
  auto* check = Child<QCheckBox>(*d, "chkFast");
  EXPECT_EQ(check->text(), "Use fast special effects only");
  check->click();
  EXPECT_FALSE(f.settings.FastEffects);
  check->click();
  EXPECT_TRUE(f.settings.FastEffects);

  d->option(14)->click();  // a fixed effect disables the box but keeps its setting
  EXPECT_EQ(f.settings.WipeNo, 14);
  EXPECT_FALSE(check->isEnabled());
  EXPECT_TRUE(f.settings.FastEffects);
  d->option(31)->click();
  EXPECT_TRUE(check->isEnabled());

  Child<QScrollBar>(*d, "hscDelay")->setValue(12);
  EXPECT_EQ(f.settings.DelayFactor, 12);
  EXPECT_EQ(Child<QLabel>(*d, "lblDelay")->text(), " 12");
  Child<QScrollBar>(*d, "hscSize")->setValue(4);
  EXPECT_EQ(f.settings.SizeFactor, 4);
  EXPECT_EQ(Child<QLabel>(*d, "lblSize")->text(), " 4");
  EXPECT_EQ(Child<QLabel>(*d, "labela")->text(), "Size Factor");
}

TEST(SpecialEffectsDialog, FactorsBeyondTheBarsShowAtTheirEndsUntilOk) {
  Fixture f;
  f.settings.DelayFactor = 80;
  f.settings.SizeFactor = 0;
  auto d = f.Open(List::kSlow);
  // The bars run from 1 to 50, so 80 shows as 50 and 0 as 1. Clamping the display must not write
  // to the settings; OK is what stores the bar positions.
  EXPECT_EQ(Child<QLabel>(*d, "lblDelay")->text(), " 50");
  EXPECT_EQ(Child<QLabel>(*d, "lblSize")->text(), " 1");
  EXPECT_EQ(Child<QLabel>(*d, "Label1")->text(), "Delay Factor");
  EXPECT_EQ(f.settings.DelayFactor, 80);
  Child<QPushButton>(*d, "cmdOK")->click();
  EXPECT_EQ(f.settings.DelayFactor, 50);
  EXPECT_EQ(f.settings.SizeFactor, 1);
}

TEST(SpecialEffectsDialog, TestAlternatesBetweenTheKingAndTheBack) {
  // Even effect 0, "No Effect", has to swap the picture.
  for (int wipe : {0, 14, 30}) {
    Fixture f;
    f.settings.WipeNo = static_cast<int16_t>(wipe);
    auto d = f.Open(List::kFast);
    d->show();
    EXPECT_EQ(Shown(*d), kBack & 0xffffff);
    auto* test = Child<QPushButton>(*d, "cmdTest");
    test->click();
    EXPECT_EQ(Shown(*d), kKing & 0xffffff) << wipe;
    test->click();
    EXPECT_EQ(Shown(*d), kBack & 0xffffff) << wipe;
    // Two presses, yet a single request for card 13: the face is fetched once and reused.
    EXPECT_EQ(f.facesAsked, std::vector<int>{13});
    EXPECT_EQ(f.settings.WipeNo, wipe);
  }
}

TEST(SpecialEffectsDialog, TestIsPacedLikeTheTableAndBoundsAHandEditedDelayFactor) {
  // With the real waits: "Left and Right Stripes" waits 520 units of 10 us on the sample card;
  // a Delay Factor of 30000 (only a hand-edited file holds one) counts as 50, 0.26 s, where
  // taken as it stands it would be 156 s.
  const std::string instant = qEnvironmentVariable("TARVOLIN_INSTANT").toStdString();
  // With the variable removed the waits are real. It is put back before the expectations, so a
  // failed one cannot affect later tests.
  qunsetenv("TARVOLIN_INSTANT");
  Fixture f;
  f.settings.WipeNo = 41;
  f.settings.DelayFactor = 30000;
  auto d = f.Open(List::kSlow);
  d->show();
  QElapsedTimer t;
  t.start();
  d->runTest();
  const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
  if (!instant.empty()) qputenv("TARVOLIN_INSTANT", instant.c_str());
  // 520 x 10 us is 5.2 ms, times 50 is 0.26 s. The lower bound proves that the waits happened; the
  // upper one leaves room for a slow machine while staying far below 156 s.
  EXPECT_GE(seconds, 0.26);
  EXPECT_LT(seconds, 1.5);
  EXPECT_EQ(Shown(*d), kKing & 0xffffff);
  EXPECT_EQ(f.settings.DelayFactor, 30000);  // the setting itself is left alone
}

}  // namespace
}  // namespace tarvolin
