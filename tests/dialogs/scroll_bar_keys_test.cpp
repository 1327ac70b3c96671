// The scroll bars of the effect, exploding-effect and speech dialogs work from the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include "dialogs/exploding_effect_dialog.h"
#include "dialogs/monologue_dialog.h"
#include "dialogs/special_effects_dialog.h"
#include "effects/wipe_fixture.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

// Plain grey picture of whatever size the effects dialogs ask for; their content plays no part
// here.
QImage Plain(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::gray);
  return img;
}

// Sends the events straight to the widget and returns when they are handled, so no event loop is
// needed in between.
void Press(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// Presses Tab in the dialog until `bar` has the focus; false when a whole round of the focus
// chain passes without it.
bool ReachedByTab(QDialog& dialog, QScrollBar* bar) {
  // The limit of 60 presses ends the search if the bar is not in the focus chain. Looking before
  // pressing means a bar that already has the focus needs no Tab.
  for (int i = 0; i < 60; ++i) {
    if (dialog.focusWidget() == bar) return true;
    // Before any widget has the focus, the dialog itself takes the key.
    Press(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Tab);
  }
  // Looks once more, because the last press in the loop has not been checked yet.
  return dialog.focusWidget() == bar;
}

// A bar to test and the function that builds its dialog, so that every case starts with a fresh
// one.
struct Case {
  const char* dialog;
  const char* bar;
  std::function<std::unique_ptr<QDialog>()> open;
};

TEST(DialogScrollBars, TabReachesThemAClickFocusesThemAndTheKeysMoveThem) {
  test::TestApp();
  // The functions below refer to these variables, so they must outlive every dialog opened from
  // the table.
  int steps = 200;
  EffectSettings effects;
  effects.SizeFactor = 2;
  effects.DelayFactor = 10;
  SpeechSettings speech{5, 5, 5};
  auto effects_dialog = [&](SpecialEffectsDialog::List list) {
    // The list is captured by value because the parameter is gone by the time the inner function
    // runs; the effects are shared by reference.
    return [&effects, list]() -> std::unique_ptr<QDialog> {
      return std::make_unique<SpecialEffectsDialog>(
          list, effects, [](int, QSize s, qreal) { return Plain(s); },
          [](QSize s, qreal) { return Plain(s); }, test::SeededRandom(1));
    };
  };
  const std::function<std::unique_ptr<QDialog>()> exploding = [&] {
    return std::make_unique<ExplodingEffectDialog>(steps);
  };
  const std::function<std::unique_ptr<QDialog>()> monologue = [&] {
    return std::make_unique<MonologueDialog>(speech, nullptr);
  };
  const Case cases[] = {
      {"Exploding Effect", "hsc_Steps", exploding},
      {"Special Effects 1", "hscSize", effects_dialog(SpecialEffectsDialog::List::kFast)},
      {"Special Effects 1", "hscDelay", effects_dialog(SpecialEffectsDialog::List::kFast)},
      {"Special Effects 2", "hscSize", effects_dialog(SpecialEffectsDialog::List::kSlow)},
      {"Special Effects 2", "hscDelay", effects_dialog(SpecialEffectsDialog::List::kSlow)},
      {"Monologue", "hscVolume", monologue},
      {"Monologue", "hscSpeed", monologue},
      {"Monologue", "hscPitch", monologue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.bar);
    std::unique_ptr<QDialog> dialog = c.open();
    dialog->show();
    auto* bar = dialog->findChild<QScrollBar*>(c.bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(ReachedByTab(*dialog, bar));

    // Keys move the bar that has the focus.
    Press(dialog->focusWidget(), Qt::Key_End);
    // Starting from the far end leaves room for the single step to the left that follows.
    EXPECT_EQ(bar->value(), bar->maximum());
    Press(dialog->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    Press(dialog->focusWidget(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), bar->minimum());
    Press(dialog->focusWidget(), Qt::Key_PageDown);
    // Together the next keys return almost to the start. With a minimum of 0 and a page step of 3,
    // PageDown gives 3, Right gives 4 and PageUp gives 1.
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->minimum() + bar->pageStep()));
    Press(dialog->focusWidget(), Qt::Key_Right);
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->minimum() + bar->pageStep() + 1));
    Press(dialog->focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), std::max(bar->minimum(), bar->minimum() + 1));

    // A click on the bar takes the focus from wherever it was.
    Press(bar, Qt::Key_Tab);
    // The focus has to be elsewhere first, or the click would prove nothing.
    ASSERT_NE(dialog->focusWidget(), bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() / 2));
    EXPECT_EQ(dialog->focusWidget(), bar);
    // Closes this dialog as cancelled before the next case opens its own.
    dialog->reject();
  }
}

}  // namespace
}  // namespace tarvolin
