/*
 * Checks the driver calls and tones behind the short speaker cues. The card back cue and the
 * fanfare wait for their sound and close it, while the hold cue is started and left playing.
 * StartHoldCue also decides from three switches whether to sound, and returns the cue's length or
 * 0.
 */
#include "sound/speaker_cues.h"

#include <gtest/gtest.h>

#include "platform/speaker_recording_driver.h"

namespace tarvolin {
namespace {

using Tone = RecordingVoiceQueueDriver::Tone;

TEST(SpeakerCues, HoldCueSoundsOnlyWithSpeakerOnEventsOffAndNoneUnticked) {
  for (int bits = 0; bits < 8; ++bits) {
    // Bits 0, 1 and 2 fill the three switches, so the loop covers the eight combinations; of
    // these, 1 alone (speaker on, the other two off) is expected to play.
    const HoldCueSwitches sw{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    RecordingVoiceQueueDriver driver;
    const int length = StartHoldCue(driver, sw, /*follow=*/false);
    const bool should_play =
        sw.speaker_sounds_enabled && !sw.event_sounds_enabled && !sw.none_ticked;
    EXPECT_EQ(!driver.calls().empty(), should_play) << bits;
    EXPECT_EQ(length, should_play ? kHoldCueMs : 0) << bits;
  }
}

TEST(SpeakerCues, TheCardBackCueClosesOpensQueuesStartsWaitsAndCloses) {
  RecordingVoiceQueueDriver chirp;
  PlayCardBackCue(chirp);
  EXPECT_EQ(chirp.Names(),
            "CloseSound OpenSound SetVoiceSound SetVoiceSound SetVoiceSound StartSound "
            "WaitSoundState CloseSound");
  EXPECT_EQ(chirp.Tones(), (std::vector<Tone>{{1500, 50}, {1000, 50}, {800, 40}}));
}

// The hold cue of the window: the same tones, started without a wait; a cue that follows one
// still sounding is queued behind it rather than cut it off.
TEST(SpeakerCues, StartedHoldCuesDoNotWaitAndAFollowingCueQueuesBehind) {
  RecordingVoiceQueueDriver driver;
  EXPECT_EQ(StartHoldCue(driver, {true, false, false}, /*follow=*/false), kHoldCueMs);
  EXPECT_EQ(driver.Names(),
            "CloseSound OpenSound SetVoiceSound SetVoiceSound SetVoiceSound StartSound");
  EXPECT_EQ(StartHoldCue(driver, {true, false, false}, /*follow=*/true), kHoldCueMs);
  EXPECT_EQ(driver.Names(),
            "CloseSound OpenSound SetVoiceSound SetVoiceSound SetVoiceSound StartSound "
            "SetVoiceSound SetVoiceSound SetVoiceSound StartSound");
  EXPECT_EQ(
      driver.Tones(),
      (std::vector<Tone>{{200, 150}, {100, 100}, {80, 90}, {200, 150}, {100, 100}, {80, 90}}));
}

TEST(SpeakerCues, ADriverThatNeverAnswersZeroDoesNotHoldTheGameForEver) {
  RecordingVoiceQueueDriver driver;
  // The driver has 5000 failing answers ready; fewer than 5000 waits shows that the cue gives up
  // by itself, and it still closes the sound.
  driver.wait_results.assign(5000, kSoundBadState);
  PlayCardBackCue(driver);
  EXPECT_EQ(driver.calls().back().name, "CloseSound");
  EXPECT_LT(driver.CallsOf("WaitSoundState").size(), 5000u);
}

TEST(SpeakerCues, FanfareSweepsUpAndDownOneAwaitedToneAtATime) {
  RecordingVoiceQueueDriver driver;
  JackpotFanfare(driver);
  const auto tones = driver.Tones();
  // 440 to 1000 Hz in steps of 5 is 113 tones, and the way down repeats them, so 1000 stands at
  // both 112 and 113. A duration is the frequency over 100, with halves rounded to the even
  // number.
  ASSERT_EQ(tones.size(), 226u);
  EXPECT_EQ(tones.front(), (Tone{440, 4}));
  EXPECT_EQ(tones[2], (Tone{450, 4}));   // 4.5 rounds to the even 4
  EXPECT_EQ(tones[22], (Tone{550, 6}));  // 5.5 to 6
  EXPECT_EQ(tones[42], (Tone{650, 6}));  // 6.5 to 6
  EXPECT_EQ(tones[62], (Tone{750, 8}));
  EXPECT_EQ(tones[112], (Tone{1000, 10}));
  EXPECT_EQ(tones[113], (Tone{1000, 10}));
  EXPECT_EQ(tones[114], (Tone{995, 10}));
  EXPECT_EQ(tones.back(), (Tone{440, 4}));
  const auto& calls = driver.calls();
  EXPECT_EQ(calls.front().name, "OpenSound");
  EXPECT_EQ(calls.back().name, "CloseSound");
  ASSERT_EQ(calls.size(), 2 + 3 * 226u);
  // The first call opens and the last closes; between them each tone takes three calls, so it has
  // been waited for before the next is queued.
  for (size_t i = 1; i + 1 < calls.size(); i += 3) {
    EXPECT_EQ(calls[i].name, "SetVoiceSound");
    EXPECT_EQ(calls[i + 1].name, "StartSound");
    EXPECT_EQ(calls[i + 2], (RecordingVoiceQueueDriver::Call{"WaitSoundState", {1}}));
  }
}

}  // namespace
}  // namespace tarvolin
