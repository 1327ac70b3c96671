/*
 * Drives the monologue dialog through its child widgets, found by object name, and checks the
 * labels, the calls to the speech engine and the caller's settings. A recording engine logs each
 * adjustment and sentence as text, so most tests compare strings. One test speaks through
 * espeak-ng and measures the length of the synthesised sentence instead. Settings and engine are
 * declared before the dialog that uses them, so they are destroyed after it.
 */
#include "dialogs/monologue_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>

#include "platform/speech_espeak.h"
#include "platform/speech_recording.h"

namespace tarvolin {
namespace {

class MonologueDialogTest : public ::testing::Test {
 protected:
  // A process can hold only one QApplication, so one is made only if no other test has done so.
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      // QApplication keeps referring to argc and argv for its whole life, hence the statics.
      static int argc = 1;
      static char name[] = "test_dialogs";
      static char* argv[] = {name, nullptr};
      static QApplication app(argc, argv);
    }
  }

  template <typename T>
  static T* Child(QWidget& dialog, const char* name) {
    // EXPECT_NE reports a missing widget by name but does not end the test, so the null pointer
    // still reaches the caller.
    T* child = dialog.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

TEST_F(MonologueDialogTest, OpensOnTheStoredSettings) {
  // The fields are volume, speed, pitch; three different values show up any bar wired to the wrong
  // one.
  SpeechSettings settings{2, 7, 4};
  RecordingSpeech speech;
  MonologueDialog dialog(settings, &speech);
  EXPECT_EQ(dialog.objectName(), "frmMonologue");
  EXPECT_EQ(dialog.windowTitle(), "Monologue Settings");
  const struct {
    const char* bar;
    const char* label;
    int value;
  } rows[] = {
      {"hscVolume", "lblVolume", 2}, {"hscSpeed", "lblSpeed", 7}, {"hscPitch", "lblPitch", 4}};
  for (const auto& row : rows) {
    QScrollBar* bar = Child<QScrollBar>(dialog, row.bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->value(), row.value);
    EXPECT_EQ(Child<QLabel>(dialog, row.label)->text(), QString::number(row.value));
  }
  EXPECT_EQ(Child<QPushButton>(dialog, "cmdTest")->text(), "&Test");
  EXPECT_EQ(Child<QPushButton>(dialog, "cmdOK")->text(), "&OK");
  EXPECT_EQ(Child<QPushButton>(dialog, "cmdCancel")->text(), "&Cancel");
  // Setting the bars to their first values must not count as a move.
  EXPECT_TRUE(speech.calls.empty()) << "opening changed the voice";
}

TEST_F(MonologueDialogTest, EveryMoveOfABarChangesTheVoiceAtOnce) {
  SpeechSettings settings{5, 9, 3};
  RecordingSpeech speech;
  MonologueDialog dialog(settings, &speech);
  Child<QScrollBar>(dialog, "hscVolume")->setValue(8);
  // Goes through the slider's own step action rather than setValue(): one step takes the pitch
  // from 3 to 4.
  Child<QScrollBar>(dialog, "hscPitch")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Child<QScrollBar>(dialog, "hscSpeed")->setValue(0);
  // Each call carries all three values in the order pitch, speed, volume, not the order of
  // SpeechSettings. From {5, 9, 3}, volume 8 gives "adjust 3 9 8".
  EXPECT_EQ(speech.calls,
            (std::vector<std::string>{"adjust 3 9 8", "adjust 4 9 8", "adjust 4 0 8"}));
  EXPECT_EQ(Child<QLabel>(dialog, "lblVolume")->text(), "8");
  EXPECT_EQ(Child<QLabel>(dialog, "lblPitch")->text(), "4");
  EXPECT_EQ(Child<QLabel>(dialog, "lblSpeed")->text(), "0");
}

TEST_F(MonologueDialogTest, TestSaysTheDizzySentenceOnlyWithSpeedAndPitchAtNine) {
  const struct {
    int speed, pitch;
    const char* sentence;
  } cases[] = {{9, 9, "I getting dizzy!"},
               {9, 8, "Testing 1 2 3"},
               {8, 9, "Testing 1 2 3"},
               {0, 0, "Testing 1 2 3"}};
  for (const auto& c : cases) {
    SpeechSettings settings{0, c.speed, c.pitch};
    RecordingSpeech speech;
    MonologueDialog dialog(settings, &speech);
    Child<QPushButton>(dialog, "cmdTest")->click();
    EXPECT_EQ(speech.said, std::vector<std::string>{c.sentence}) << c.speed << " " << c.pitch;
  }
  // Reaching 9/9 by moving the bars counts as well.
  SpeechSettings settings{5, 9, 3};
  // Speed starts at 9, so only the pitch has to move. The settings still hold pitch 3, so the
  // sentence must be chosen from the bars.
  RecordingSpeech speech;
  MonologueDialog dialog(settings, &speech);
  Child<QScrollBar>(dialog, "hscPitch")->setValue(9);
  Child<QPushButton>(dialog, "cmdTest")->click();
  EXPECT_EQ(speech.said, std::vector<std::string>{"I getting dizzy!"});
}

TEST_F(MonologueDialogTest, OkStoresTheBarsAndCancelKeepsTheOldSettings) {
  // Both rounds make the same moves and differ only in the button pressed.
  for (bool ok : {true, false}) {
    SpeechSettings settings{5, 9, 3};
    RecordingSpeech speech;
    MonologueDialog dialog(settings, &speech);
    Child<QScrollBar>(dialog, "hscVolume")->setValue(1);
    Child<QScrollBar>(dialog, "hscSpeed")->setValue(2);
    Child<QScrollBar>(dialog, "hscPitch")->setValue(7);
    Child<QPushButton>(dialog, ok ? "cmdOK" : "cmdCancel")->click();
    EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(settings, ok ? (SpeechSettings{1, 2, 7}) : (SpeechSettings{5, 9, 3}));
    // Cancel gives the engine back the settings that stay; OK keeps what the bars sent.
    EXPECT_EQ(speech.calls.back(), ok ? "adjust 7 2 1" : "adjust 3 9 5");
  }
}

TEST_F(MonologueDialogTest, AfterCancelTheVoiceSpeaksAtTheStoredSpeedAgain) {
  if (FindSpeechEngine() != kSpeechEngine16) GTEST_SKIP() << "espeak-ng cannot speak here";
  using namespace std::chrono_literals;
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
  speech.FBOpenSession(kSpeechEngine16);
  SpeechSettings settings{5, 9, 3};
  // Opening a dialog sends nothing to the engine, so the stored settings are applied by hand
  // first.
  speech.FBAdjustSettings(settings.pitch, settings.speed, settings.volume);
  // How long the test sentence takes, as synthesised into the voice (nobody plays it).
  auto test_frames = [&](MonologueDialog& dialog) {
    // Nothing empties the queue, so earlier sentences are still in it and only the growth counts.
    const int64_t before = speech.Voice()->QueuedFrames();
    Child<QPushButton>(dialog, "cmdTest")->click();
    EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
    return speech.Voice()->QueuedFrames() - before;
  };
  MonologueDialog first(settings, &speech);
  const int64_t stored = test_frames(first);
  Child<QScrollBar>(first, "hscSpeed")->setValue(0);
  const int64_t slowest = test_frames(first);
  // Slower speech needs more frames; this proves that the bar really changed the voice before
  // Cancel is tried.
  EXPECT_GT(slowest, 2 * stored);
  Child<QPushButton>(first, "cmdCancel")->click();
  // The second dialog adjusts nothing on opening, so its sentence runs at the speed that Cancel
  // gave back. The lengths may differ by 5 percent: 40000 stored frames would allow 38000 to
  // 42000.
  MonologueDialog second(settings, &speech);
  EXPECT_NEAR(static_cast<double>(test_frames(second)), static_cast<double>(stored), 0.05 * stored);
}

TEST_F(MonologueDialogTest, WorksWithoutAnEngine) {
  SpeechSettings settings{5, 9, 3};
  // With a null engine, moving a bar and pressing Test must do no harm, and OK must still store
  // the values.
  MonologueDialog dialog(settings, nullptr);
  Child<QScrollBar>(dialog, "hscSpeed")->setValue(4);
  Child<QPushButton>(dialog, "cmdTest")->click();
  Child<QPushButton>(dialog, "cmdOK")->click();
  EXPECT_EQ(settings, (SpeechSettings{5, 4, 3}));
}

}  // namespace
}  // namespace tarvolin
