// Plays music strings through the real player, driver and mixer and listens to the result.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/audio_engine.h"
#include "platform/speaker_recording_driver.h"
#include "platform/speaker_sound_driver.h"
#include "sound/music_player.h"
#include "sound/speaker_cues.h"
#include "sound/tune_library.h"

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
  for (size_t i = static_cast<size_t>(from_ms * 44.1);
       i < s.size() && static_cast<double>(i) < to_ms * 44.1; ++i)
    p = std::max(p, std::fabs(s[i]));
  return p;
}

TEST_F(MusicRenderTest, NotesSoundAtTheirPitchForTheirDuration) {
  // A quarter (120 units) of 4A, an eighth pause (60), an eighth of 5A, a 16th of 4C, each
  // sounding for the 7/8 of its length that the normal articulation gives it.
  player.PlayMusicString("o4a4p8>a8<c16");
  const auto s = RenderUntilIdle();
  EXPECT_NEAR(static_cast<double>(s.size()) / 44.1, 120 + 60 + 60 + 30,
              2.0);  // units are milliseconds
  struct Segment {
    double from, to, hz;
  };
  for (const Segment& seg :
       {Segment{0, 105, 440}, Segment{180, 232.5, 880}, Segment{240, 266.25, 262}}) {
    const double expected = 2 * seg.hz * (seg.to - seg.from) / 1000;
    EXPECT_NEAR(ZeroCrossings(s, seg.from + 1, seg.to - 1), expected, 0.03 * expected + 2)
        << seg.hz;
  }
  EXPECT_LT(Loudest(s, 122, 178), 1e-3f) << "the pause is silent";
}

// Stretches of sound, as (start, end) in milliseconds: a stretch ends where the signal stays
// below a whisper for longer than a millisecond (a cycle of a low note dips for less).
std::vector<std::pair<double, double>> SoundingStretches(const std::vector<float>& s) {
  std::vector<std::pair<double, double>> stretches;
  const size_t quiet_frames = 2 * 44;  // 2 ms
  size_t quiet = quiet_frames, start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::fabs(s[i]) > 0.02f) {
      if (quiet >= quiet_frames) start = i;
      quiet = 0;
    } else if (++quiet == quiet_frames && i + 1 >= quiet_frames) {
      stretches.emplace_back(static_cast<double>(start) / 44.1,
                             static_cast<double>(i + 1 - quiet_frames) / 44.1);
    }
  }
  if (quiet < quiet_frames)
    stretches.emplace_back(static_cast<double>(start) / 44.1, static_cast<double>(s.size()) / 44.1);
  return stretches;
}

TEST_F(MusicRenderTest, ArticulationPartsRepeatedNotesAsItsNameSays) {
  // Three eighths of one pitch (60 ms each at the default unit): normal sounds 7/8 of each and
  // rests the last 1/8, legato holds them as one tone, staccato sounds 3/4.
  struct Case {
    const char* music;
    size_t stretches;
    double sounding_ms;  // of each stretch
  };
  for (const Case& c : {Case{"m0l8ccc", 3, 52.5}, Case{"l8ccc", 3, 52.5}, Case{"m1l8ccc", 1, 180},
                        Case{"m2l8ccc", 3, 45}, Case{"m0l8c<c>c", 3, 52.5}}) {
    player.PlayMusicString(c.music);
    const auto s = RenderUntilIdle();
    EXPECT_NEAR(static_cast<double>(s.size()) / 44.1, 180, 2.0) << c.music;
    const auto stretches = SoundingStretches(s);
    ASSERT_EQ(stretches.size(), c.stretches) << c.music;
    for (size_t i = 0; i < stretches.size(); ++i) {
      EXPECT_NEAR(stretches[i].first, 60.0 * static_cast<double>(i), 1.5)
          << c.music << " onset " << i;
      EXPECT_NEAR(stretches[i].second - stretches[i].first, c.sounding_ms, 1.5)
          << c.music << " " << i;
    }
  }
}

TEST_F(MusicRenderTest, HoldCueIsShortAndAudible) {
  // In the test environment waits are instant, so render the cue's queue by hand.
  driver.OpenSound();
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(200), 150);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(100), 100);
  driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(80), 90);
  driver.StartSound();
  const auto s = RenderUntilIdle();
  EXPECT_NEAR(static_cast<double>(s.size()) / 44.1, 340, 2.0);
  // Each tone sounds for 7/8 of its length (the normal articulation a fresh speaker has).
  EXPECT_NEAR(ZeroCrossings(s, 1, 130), 2 * 200 * 0.129, 3);
  EXPECT_LT(Loudest(s, 133, 149), 1e-3f);
  EXPECT_GT(Loudest(s, 0, 340), 0.2f);
}

// The longest stretch in milliseconds during which the sounding signal keeps one sign: half a
// cycle of its lowest tone (10 ms would be 50 Hz). Silence does not count.
double LongestHalfCycleMs(const std::vector<float>& s) {
  size_t longest = 0, run = 0;
  int last = 0;
  for (float x : s) {
    const int sign = x > 0.02f ? 1 : x < -0.02f ? -1 : 0;
    if (sign == 0) {
      run = 0;
      last = 0;
    } else if (sign == last) {
      longest = std::max(longest, ++run);
    } else {
      run = 1;
      last = sign;
    }
  }
  return static_cast<double>(longest) / 44.1;
}

TEST_F(MusicRenderTest, OurOwnTunesHoldNoToneBelowFiftyHertz) {
  // The strings given with the library are kept as they stand (tune 20 ends on a 28 Hz growl);
  // every other string is ours, and a letter that this language reads differently from other
  // music languages (N a note number, L a length, M with no digit) shows up as a drone below
  // the lowest note of the table, or as a note outside it that sounds at 0 Hz.
  const std::set<int> given = {1, 2, 5, 6, 10, 12, 14, 20, 25, 27, 29, 31, 32, 37, 38, 39, 45, 57};
  for (int n = 1; n <= kTuneCount; ++n) {
    if (given.count(n) != 0) continue;
    RecordingVoiceQueueDriver recorder;
    MusicPlayer(recorder).PlayMusicString(TuneMusic(n));
    EXPECT_TRUE(recorder.CallsOf("SetVoiceNote").empty()) << "tune " << n;
    for (const auto& tone : recorder.Tones())
      EXPECT_TRUE(tone.hz == 32767 || (tone.hz >= 50 && tone.hz <= 20000))
          << "tune " << n << " " << tone;
    MusicPlayer(driver).PlayMusicString(TuneMusic(n));
    const auto s = RenderUntilIdle();
    EXPECT_GT(s.size(), 0u) << "tune " << n;
    EXPECT_LT(LongestHalfCycleMs(s), 10.0) << "tune " << n;
  }
}

TEST_F(MusicRenderTest, EveryLibraryTunePartsItsNotes) {
  // Repeated notes of one pitch merged into one tone before the articulation rested between
  // them (27 tunes, among them the default Flush tune). Each note whose rest outlasts the
  // speaker's soft edges (a 1/8 rest of 3 ms or more) now starts a stretch of sound of its own,
  // except where a tune asks for legato; the quickest effects (tunes 31 and 57, 16-ms notes)
  // rest for 2 ms, too short for this count to see.
  int checked = 0;
  for (int n = 1; n <= kTuneCount; ++n) {
    if (TuneMusic(n).find("m1") != std::string::npos) continue;  // Sweetheart's legato verse
    RecordingVoiceQueueDriver recorder;
    MusicPlayer(recorder).PlayMusicString(TuneMusic(n));
    size_t notes = 0;
    bool all_long = true;
    for (const auto& tone : recorder.Tones()) {
      if (tone.hz <= 0 || tone.hz > 20000) continue;
      ++notes;
      all_long = all_long && tone.duration >= 24;
    }
    if (!all_long) continue;
    ++checked;
    MusicPlayer(driver).PlayMusicString(TuneMusic(n));
    EXPECT_EQ(SoundingStretches(RenderUntilIdle()).size(), notes) << "tune " << n;
  }
  EXPECT_GE(checked, 60) << "most of the library is long enough to count";
}

}  // namespace
}  // namespace tarvolin
