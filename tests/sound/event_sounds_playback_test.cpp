// The default sounds played for real: generated files, FluidSynth and the audio engine.
#include <gtest/gtest.h>

#include "platform/audio_engine.h"
#include "platform/mci.h"
#include "platform/midi_test_music.h"
#include "platform/program_folder.h"
#include "platform/wave_file.h"
#include "sound/event_sounds.h"

namespace tarvolin {
namespace {

// Only wave files are opened; entries of other types need just be found. A wave must run longer
// than half a second (frames above rate / 2) and have an RMS above 0.03 once converted to the mix
// format, so a cut or near-silent file fails.
TEST(EventSoundsPlayback, EveryDefaultFileIsShipped) {
  for (const auto& [event, file] : EventSoundDefaults()) {
    const auto found = FindShippedFile(file);
    ASSERT_TRUE(found.has_value()) << file;
    if (SoundFileExtension(file) == "wav") {
      WaveData wave;
      ASSERT_TRUE(LoadWaveFile(*found, &wave)) << file;
      EXPECT_GT(wave.frames(), wave.rate / 2);
      EXPECT_GT(test::Rms(ToMixFormat(wave)), 0.03);
    }
  }
}

TEST(EventSoundsPlayback, TheYouWinFileSoundsAsAMelody) {
  AudioEngine& engine = AudioEngine::Instance();
  engine.SetOfflineRendering(true);
  Multimedia& media = SystemMultimedia();
  ASSERT_EQ(media.MidiOutGetNumDevs(), 1);
  KeepMidiReady(true);
  ASSERT_TRUE(WaitUntilMidiLoaded(std::chrono::seconds(30)));
  const std::string won = *FindShippedFile("won.mid");
  ASSERT_EQ(media.mciSendString("Play " + won), 0u);
  // The port is taken by won.mid, so the second file has to be refused, and the recording below
  // must still hold the first tune.
  EXPECT_EQ(media.mciSendString("Play " + *FindShippedFile("lost.mid")), MCIERR_SEQ_PORT_INUSE);

  std::vector<float> sound;
  // Each block is a tenth of a second, so the loop gives up after 10 s. A tune that never ends
  // then fails the MidiPlaying check instead of hanging the test.
  for (int block = 0; block < 100 && media.MidiPlaying(); ++block) {
    const std::vector<float> b = engine.RenderNow(kMixRate / 10);
    sound.insert(sound.end(), b.begin(), b.end());
  }
  engine.SetOfflineRendering(false);
  EXPECT_FALSE(media.MidiPlaying());
  const double seconds = sound.size() / kMixChannels / static_cast<double>(kMixRate);
  EXPECT_GT(seconds, 3.0);
  EXPECT_LT(seconds, 8.0);
  EXPECT_GT(test::Rms(sound), 0.02);
  // The tune moves through at least five different notes, a beat (0.3 s) at a time.
  EXPECT_GE(test::DistinctPitches(sound, kMixRate * 3 / 10), 5);
}

}  // namespace
}  // namespace tarvolin
