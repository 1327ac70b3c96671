// Plays music strings through the real player, driver and mixer and listens to the result.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio_engine.h"
#include "platform/speaker_sound_driver.h"
#include "sound/music_player.h"
#include "sound/speaker_cues.h"

namespace tarvolin {
namespace {

class MusicRenderTest : public ::testing::Test {
 protected:
  // An engine of the test's own, so that no sound of another test rings into the rendering.
  void SetUp() override { engine.SetOfflineRendering(true); }

  std::vector<float> RenderUntilIdle() {
    std::vector<float> left;
    for (int guard = 0; guard < 100000 && !driver.voice()->Idle(); ++guard) {
      const auto block = engine.RenderNow(64);
      for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    }
    return left;
  }

  AudioEngine engine{AudioEngine::Output::kNullDevice};
  SpeakerSoundDriver driver{engine};
  MusicPlayer player{driver};
};

int ZeroCrossings(const std::vector<float>& s, double from_ms, double to_ms) {
  int n = 0, last = 0;
  const size_t to = std::min(s.size(), static_cast<size_t>(to_ms * 44.1));
  for (size_t i = static_cast<size_t>(from_ms * 44.1); i < to; ++i) {
    const int sign = s[i] > 1e-3f ? 1 : s[i] < -1e-3f ? -1 : 0;
    if (sign != 0) {
      if (last != 0 && sign != last) ++n;
      last = sign;
    }
  }
  return n;
}

float Loudest(const std::vector<float>& s, double from_ms, double to_ms) {
  float p = 0;
  for (size_t i = static_cast<size_t>(from_ms * 44.1); i < s.size() && i < to_ms * 44.1; ++i)
    p = std::max(p, std::fabs(s[i]));
  return p;
}

TEST_F(MusicRenderTest, NotesSoundAtTheirPitchForTheirDuration) {
  // A quarter (120 units) of 4A, an eighth pause (60), an eighth of 5A, a 16th of 4C.
  player.PlayMusicString("o4a4p8>a8<c16");
  const auto s = RenderUntilIdle();
  EXPECT_NEAR(s.size() / 44.1, 120 + 60 + 60 + 30, 2.0);  // units are milliseconds
  struct Segment {
    double from, to, hz;
  };
  for (const Segment& seg : {Segment{0, 120, 440}, Segment{180, 240, 880}, Segment{240, 270, 262}}) {
    const double expected = 2 * seg.hz * (seg.to - seg.from) / 1000;
    EXPECT_NEAR(ZeroCrossings(s, seg.from + 1, seg.to - 1), expected, 0.03 * expected + 2) << seg.hz;
  }
  EXPECT_LT(Loudest(s, 122, 178), 1e-3f) << "the pause is silent";
}

TEST_F(MusicRenderTest, HoldCueIsShortAndAudible) {
  // In the test environment waits are instant, so render the cue's queue by hand.
  driver.OpenSound();
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(200), 150);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(100), 100);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(80), 90);
  driver.StartSound();
  const auto s = RenderUntilIdle();
  EXPECT_NEAR(s.size() / 44.1, 340, 2.0);
  EXPECT_NEAR(ZeroCrossings(s, 1, 149), 2 * 200 * 0.148, 3);
  EXPECT_GT(Loudest(s, 0, 340), 0.2f);
}

}  // namespace
}  // namespace tarvolin
