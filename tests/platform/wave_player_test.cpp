/*
 * Drives WavePlayer against FakeMixer, where sound advances only when a test calls Render, so
 * playing and ended states can be reached exactly. Play decides by its flags whether to return at
 * once, wait for the end or refuse while another sound is on. The waiting case needs a second
 * thread to render, or instant waits switched on.
 */
#include "platform/wave_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/mci.h"
#include "platform/program_folder.h"
#include "support/support.h"
#include "wave_fake_mixer.h"
#include "wave_test_files.h"

namespace tarvolin {
namespace {

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

class WavePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteWholeFile(dir_.file("tone.wav"), test::SineWave(22050, 1, 16, 22050));
    tone_ = dir_.file("tone.wav");
  }
  test::TempFolder dir_;
  std::string tone_;
  test::FakeMixer mixer_;
};

TEST_F(WavePlayerTest, AsyncPlaysTheFileIntoTheMixer) {
  WavePlayer player(mixer_);
  EXPECT_EQ(player.NumDevs(), 1);
  ASSERT_TRUE(player.Play(tone_, SND_ASYNC));
  EXPECT_TRUE(player.Playing());
  // The RMS of a sine is its peak divided by the square root of 2, here about 0.354 for the
  // half-scale tone.
  EXPECT_NEAR(Rms(mixer_.Render(4410)), 0.5 / std::sqrt(2.0), 0.01);
  mixer_.Render(kMixRate);  // past the end of the one-second tone
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(Rms(mixer_.Render(1000)), 0.0);
}

TEST_F(WavePlayerTest, AMissingOrBrokenFileBeepsAndReportsFalse) {
  test::WriteWholeFile(dir_.file("broken.wav"), "RIFF....WAVEnothing");
  for (const std::string& path :
       {dir_.file("missing.wav"), dir_.file("broken.wav"), std::string()}) {
    SCOPED_TRACE(path);
    WavePlayer player(mixer_);
    EXPECT_FALSE(player.Play(path, SND_ASYNC));
    // The first tenth of a second must hold the beep; the further second rendered below runs it
    // out.
    const std::vector<float> beep = mixer_.Render(kMixRate / 10);
    EXPECT_GT(Rms(beep), 0.02);
    mixer_.Render(kMixRate);
    EXPECT_FALSE(player.Playing());  // the beep is short
  }
}

TEST_F(WavePlayerTest, NoStopRefusesWhileASoundPlaysAndAPlainCallCutsIt) {
  WavePlayer player(mixer_);
  ASSERT_TRUE(player.Play(tone_, SND_ASYNC));
  EXPECT_FALSE(player.Play(tone_, SND_ASYNC | SND_NOSTOP));
  EXPECT_EQ(mixer_.voice_count(), 1u);
  // Without SND_NOSTOP the new sound replaces the old one: still one voice in the mix.
  ASSERT_TRUE(player.Play(tone_, SND_ASYNC));
  EXPECT_EQ(mixer_.voice_count(), 1u);
  // Two voices were added by three calls: the refused one never reached the mixer.
  EXPECT_EQ(mixer_.added(), 2);
  // Two seconds outlast the one-second tone, so SND_NOSTOP no longer has a sound to protect.
  mixer_.Render(2 * kMixRate);
  EXPECT_TRUE(player.Play(tone_, SND_ASYNC | SND_NOSTOP));
}

TEST_F(WavePlayerTest, SyncReturnsWithTheSoundEnded) {
  // The test environment makes waits instant: the call must not hang and leaves nothing playing.
  ASSERT_TRUE(InstantWaits());
  WavePlayer player(mixer_);
  EXPECT_TRUE(player.Play(tone_, SND_SYNC));
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(mixer_.voice_count(), 0u);
  EXPECT_TRUE(player.Play(tone_, SND_SYNC | SND_NOSTOP));
}

TEST_F(WavePlayerTest, SyncWaitsForTheMixerToPlayTheSound) {
  test::WriteWholeFile(dir_.file("short.wav"), test::SineWave(44100, 1, 16, 4410));
  // Real waiting is needed here, so instant waits are turned off and set back to "1" after the
  // play for the tests that follow.
  setenv("TARVOLIN_INSTANT", "0", 1);
  WavePlayer player(mixer_);
  std::atomic<bool> done{false};
  // Stands in for the audio device: with nobody rendering, the sound would not advance while Play
  // waits for its end.
  std::thread device([&] {
    while (!done) {
      mixer_.Render(441);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  const long before = mixer_.rendered();
  EXPECT_TRUE(player.Play(dir_.file("short.wav"), SND_SYNC));
  const long rendered_while_waiting = mixer_.rendered() - before;
  done = true;
  device.join();
  setenv("TARVOLIN_INSTANT", "1", 1);
  EXPECT_FALSE(player.Playing());
  // It returned only after the mixer had rendered the whole sound.
  EXPECT_GE(rendered_while_waiting, 4410);
}

TEST_F(WavePlayerTest, WithoutADeviceNothingPlays) {
  mixer_.device = false;
  WavePlayer player(mixer_);
  EXPECT_EQ(player.NumDevs(), 0);
  // Even a synchronous call must return false here, as no device would ever finish the sound.
  EXPECT_FALSE(player.Play(tone_, SND_SYNC));
  EXPECT_EQ(mixer_.added(), 0);
}

}  // namespace
}  // namespace tarvolin
