/*
 * These tests queue tones on the speaker driver, start it, render the shared audio engine by hand
 * and measure the samples that come out. Pitch is checked by counting sign changes, rests and
 * volume by the peak, and timing by the number of frames. Nothing sounds until StartSound, so each
 * test queues first and renders afterwards. The engine and the TARVOLIN_INSTANT variable are
 * shared by the whole process, so tests that change them set them back. The last test leaves
 * offline rendering off and lets the queue play in real time.
 */
#include "platform/speaker_sound_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio_engine.h"

namespace tarvolin {
namespace {

// The left channel of everything the speaker plays until its queue has run out.
std::vector<float> RenderUntilIdle(SpeakerSoundDriver& driver) {
  // Blocks are 441 frames, 10 ms at 44.1 kHz, so the length is rounded up to a whole block. The
  // guard gives up after 10000 blocks, or 100 seconds of sound.
  std::vector<float> left;
  for (int guard = 0; guard < 10000 && !driver.voice()->Idle(); ++guard) {
    const auto block = AudioEngine::Instance().RenderNow(441);
    for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
  }
  return left;
}

// Sign changes in [from, to), ignoring the near-silent samples of a glide.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  // A near-silent sample leaves the last sign as it was, so a slow edge through zero counts once.
  // A tone of f Hz gives about 2f changes a second.
  int n = 0, last = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) {
    const int sign = s[i] > 1e-3f ? 1 : s[i] < -1e-3f ? -1 : 0;
    if (sign != 0) {
      if (last != 0 && sign != last) ++n;
      last = sign;
    }
  }
  return n;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
  float p = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

// Starts computed with it fall early too: 200 units are frame 8800, though 200 ms end at 8820.
// Later pieces therefore start at 101 or 201 units.
constexpr size_t kFramesPerUnit = 44;  // 44.1 frames a millisecond, rounded down for margins

// Each test gets a new, opened driver with a large queue on an engine that renders only on
// request.
class SpeakerSoundDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::Instance().SetOfflineRendering(true);
    driver.OpenSound();
    driver.SetVoiceQueueSize(kSpeakerVoice, 32767);
  }
  void TearDown() override { AudioEngine::Instance().SetOfflineRendering(false); }
  SpeakerSoundDriver driver{AudioEngine::Instance()};
};

TEST_F(SpeakerSoundDriverTest, TonesAndRestsComeOutAtTheirFrequencyAndLength) {
  driver.SetVoiceAccent(kSpeakerVoice, 120, 255, 1, 0);  // legato: every tone sounds whole
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(1000), 100);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(0), 50);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(32767), 50);  // the pause tone
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(500), 100);
  // Renders 100 ms before the start; the queue must neither sound nor shrink.
  const auto before = AudioEngine::Instance().RenderNow(4410);
  EXPECT_LT(Peak(before, 0, before.size()), 1e-3f) << "nothing plays before StartSound";
  EXPECT_FALSE(driver.voice()->Idle());
  driver.StartSound();
  const auto s = RenderUntilIdle(driver);
  // 300 ms of queue, rendered in 10-ms blocks.
  EXPECT_NEAR(static_cast<double>(s.size()), 300 * 44.1, 441);
  // 1000 Hz for 0.1 seconds changes sign 200 times.
  EXPECT_NEAR(ZeroCrossings(s, 0, 100 * kFramesPerUnit), 200, 3);
  // The two rests fill 100 to 200 ms; the margins keep the soft edges of the tones on either side
  // out of the measurement.
  EXPECT_LT(Peak(s, 110 * kFramesPerUnit, 195 * kFramesPerUnit), 1e-3f) << "rests are silent";
  // About 99 ms at 500 Hz give 99 sign changes.
  EXPECT_NEAR(ZeroCrossings(s, 201 * kFramesPerUnit, 300 * kFramesPerUnit), 99, 3);
  EXPECT_GT(Peak(s, 0, 100 * kFramesPerUnit), 0.2f);
  EXPECT_LE(Peak(s, 0, s.size()), SpeakerVoice::kPeakLevel + 1e-3f);
}

TEST_F(SpeakerSoundDriverTest, EdgesAreSoftenedNotInstant) {
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(200), 20);
  driver.StartSound();
  const auto s = RenderUntilIdle(driver);
  float biggest_step = 0;
  for (size_t i = 1; i < s.size(); ++i)
    biggest_step = std::max(biggest_step, std::fabs(s[i] - s[i - 1]));
  // A hard square would jump by twice its level at every edge.
  EXPECT_LT(biggest_step, SpeakerVoice::kPeakLevel);
  // Rules out silence, which would pass the check above.
  EXPECT_GT(biggest_step, 0.0f);
}

TEST_F(SpeakerSoundDriverTest, AccentTimesNotesAndTransposesTones) {
  driver.SetVoiceAccent(kSpeakerVoice, 120, 255, 1, 12);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 100);  // an octave up: 880 Hz
  // The accent applies to what is queued after it: the first tone keeps its octave shift, and the
  // note below has none.
  driver.SetVoiceAccent(kSpeakerVoice, 60, 255, 1, 0);
  // At 60 beats a minute a quarter lasts 1000 ms, an eighth 500 ms, and the dot adds half of that.
  driver.SetVoiceNote(kSpeakerVoice, 46, 8, 1);  // a dotted eighth of A at 60: 750 ms
  driver.StartSound();
  const auto s = RenderUntilIdle(driver);
  EXPECT_NEAR(static_cast<double>(s.size()), 850 * 44.1, 441);
  // 880 Hz for 0.1 seconds gives 176 sign changes, twice what the untransposed tone would give.
  EXPECT_NEAR(ZeroCrossings(s, 0, 100 * kFramesPerUnit), 176, 3);
  EXPECT_NEAR(ZeroCrossings(s, 101 * kFramesPerUnit, 850 * kFramesPerUnit), 2 * 440 * 0.75, 4);
}

TEST_F(SpeakerSoundDriverTest, StaccatoRestsForTheLastQuarterAndVolumeScales) {
  driver.SetVoiceAccent(kSpeakerVoice, 120, 64, 2, 0);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(1000), 200);
  driver.StartSound();
  const auto s = RenderUntilIdle(driver);
  // The 200-ms tone sounds for 150 ms, which at 1000 Hz makes 300 sign changes; the remaining 50
  // ms are the rest.
  EXPECT_NEAR(ZeroCrossings(s, 0, 200 * kFramesPerUnit), 300, 3);
  EXPECT_LT(Peak(s, 155 * kFramesPerUnit, 200 * kFramesPerUnit), 1e-3f);
  // The volume scales linearly out of 255, so 64 gives about a quarter of the full level.
  EXPECT_NEAR(Peak(s, 0, 150 * kFramesPerUnit), SpeakerVoice::kPeakLevel * 64 / 255, 0.01);
}

TEST_F(SpeakerSoundDriverTest, ARestTooShortToPartTwoNotesIsNotMade) {
  // Normal articulation: a 40-ms tone rests its last 5 ms, an 8-ms tone of a sweep (1 ms of
  // rest, inside the soft edges) sounds whole.
  for (const auto& [duration, rest_ms] : {std::pair{40, 5.0}, std::pair{8, 0.0}}) {
    SCOPED_TRACE(duration);
    // Closing discards whatever the round before left, so each round starts from an empty queue.
    driver.CloseSound();
    driver.OpenSound();
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(1000), static_cast<int16_t>(duration));
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(1000), static_cast<int16_t>(duration));
    driver.StartSound();
    const auto s = RenderUntilIdle(driver);
    // In frames: 40 ms are 1764 and 8 ms are 352, the fraction being dropped.
    const size_t end_of_first = duration * 441 / 10;
    const size_t rest = static_cast<size_t>(rest_ms * 44.1);
    if (rest > 0) {
      // The 5-ms rest covers frames 1544 to 1764; the first 44 are skipped because the tone is
      // still fading there.
      EXPECT_LT(Peak(s, end_of_first - rest + 44, end_of_first), 0.02f);
    } else {
      EXPECT_GT(Peak(s, end_of_first - 44, end_of_first + 44), 0.2f);
    }
  }
}

TEST_F(SpeakerSoundDriverTest, QueueHasARealByteBudget) {
  // The second argument is the whole budget in bytes, so 60 is the largest queue this driver can
  // grant.
  SpeakerSoundDriver small(AudioEngine::Instance(), 60);
  small.OpenSound();
  EXPECT_EQ(small.SetVoiceQueueSize(kSpeakerVoice, 32767), kSoundOutOfMemory);
  EXPECT_EQ(small.SetVoiceQueueSize(kSpeakerVoice, 61), kSoundOutOfMemory);
  ASSERT_EQ(small.SetVoiceQueueSize(kSpeakerVoice, 60), kSoundOk);
  // The speaker is never started, so nothing drains and the queue fills after exactly 60 /
  // kBytesPerTone tones.
  for (int i = 0; i < 60 / SpeakerSoundDriver::kBytesPerTone; ++i)
    EXPECT_EQ(small.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 10), kSoundOk) << i;
  EXPECT_EQ(small.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 10), kSoundQueueFull);
  EXPECT_EQ(small.SetVoiceQueueSize(kSpeakerVoice, 0), kSoundOk);
  small.CloseSound();
  EXPECT_TRUE(small.voice()->Idle());
}

TEST_F(SpeakerSoundDriverTest, CallsOnAClosedSpeakerOrWithBadArgumentsDoNothing) {
  driver.CloseSound();
  EXPECT_EQ(driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 10), kSoundNotOpen);
  EXPECT_EQ(driver.StartSound(), kSoundNotOpen);
  // A closed speaker has nothing to wait for, so waiting succeeds at once instead of reporting an
  // error.
  EXPECT_EQ(driver.WaitSoundState(kQueueEmpty), kSoundOk);
  EXPECT_EQ(driver.OpenSound(), 1);
  // The refused second open leaves the speaker open: the calls below fail for their arguments, not
  // with kSoundNotOpen.
  EXPECT_EQ(driver.OpenSound(), kSoundMusicActive);
  EXPECT_EQ(driver.SetVoiceSound(2, SoundFrequency(440), 10), kSoundBadVoice);
  EXPECT_EQ(driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 0), kSoundBadDuration);
  EXPECT_EQ(driver.SetVoiceSound(kSpeakerVoice, -5, 10), kSoundBadFrequency);
  EXPECT_EQ(driver.SetVoiceNote(kSpeakerVoice, 85, 4, 0), kSoundBadNote);
  EXPECT_EQ(driver.SetVoiceNote(kSpeakerVoice, 40, 0, 0), kSoundBadLength);
  EXPECT_EQ(driver.SetVoiceAccent(kSpeakerVoice, 0, 255, 0, 0), kSoundBadTempo);
  EXPECT_EQ(driver.WaitSoundState(7), kSoundBadState);
  // None of the refused calls may leave a tone in the queue.
  EXPECT_TRUE(driver.voice()->Idle());
}

TEST_F(SpeakerSoundDriverTest, CloseSoundCutsOffAndDiscards) {
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 1000);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(880), 1000);
  driver.StartSound();
  // Plays 10 ms of the 2 seconds, so the close comes in the middle of the first tone.
  AudioEngine::Instance().RenderNow(441);
  driver.CloseSound();
  EXPECT_TRUE(driver.voice()->Idle());
  EXPECT_LT(Peak(RenderUntilIdle(driver), 0, 1000), 1e-3f);
}

// The session tells a caller whether the speaker still holds what it queued.
TEST_F(SpeakerSoundDriverTest, TheSessionChangesWhenTheSpeakerIsClosedOrOpened) {
  const uint64_t mine = driver.session();
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 100);
  driver.StartSound();
  EXPECT_EQ(driver.session(), mine);  // queuing and starting keep it
  EXPECT_EQ(driver.OpenSound(), kSoundMusicActive);
  EXPECT_EQ(driver.session(), mine);  // a refused open too
  driver.CloseSound();
  const uint64_t closed = driver.session();
  EXPECT_NE(closed, mine);
  driver.OpenSound();
  EXPECT_NE(driver.session(), closed);
  // Reopening must not bring the old number back, or a caller holding it would take the new queue
  // for its own.
  EXPECT_NE(driver.session(), mine);
}

TEST_F(SpeakerSoundDriverTest, WaitReturnsWhenNothingDrivesTheMixer) {
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 50);
  // Waiting for a queue that was never started could not end, so it is refused at once.
  EXPECT_EQ(driver.WaitSoundState(kQueueEmpty), kSoundNotStarted);
  driver.StartSound();
  // Instant waits skip the queue.
  EXPECT_EQ(driver.WaitSoundState(kQueueEmpty), kSoundOk);
  EXPECT_TRUE(driver.voice()->Idle());
  // Without them, an offline engine that nobody renders still lets the wait end.
  setenv("TARVOLIN_INSTANT", "0", 1);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 50);
  driver.StartSound();
  // Nobody renders the engine here, so a wait that relied on playback alone would block forever.
  EXPECT_EQ(driver.WaitSoundState(kThreshold), kSoundOk);
  // Set back because the variable outlives this test.
  setenv("TARVOLIN_INSTANT", "1", 1);
  EXPECT_TRUE(driver.voice()->Idle());
}

// Not built on the fixture, since that would switch on offline rendering and nothing would drive
// the mixer.
TEST(SpeakerSoundDriverLive, WaitEndsOnceTheDeviceHasPlayedTheQueue) {
  // With the mixer driven by its device (or the null device) the queue plays in real time.
  setenv("TARVOLIN_INSTANT", "0", 1);
  SpeakerSoundDriver driver(AudioEngine::Instance());
  driver.OpenSound();
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 60);
  driver.StartSound();
  EXPECT_EQ(driver.WaitSoundState(kQueueEmpty), kSoundOk);
  setenv("TARVOLIN_INSTANT", "1", 1);
  EXPECT_TRUE(driver.voice()->Idle());
  // An idle voice alone could also mean that the queue was dropped, so the first frame shows that
  // the tone was really rendered.
  ASSERT_TRUE(driver.voice()->FirstFrameAfterStart().has_value()) << "the tone reached the mixer";
}

}  // namespace
}  // namespace tarvolin
