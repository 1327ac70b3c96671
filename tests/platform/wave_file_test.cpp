/*
 * Builds WAV files in memory with SineWave, decodes them into WaveData and converts that to the
 * mixer's format with ToMixFormat. Since the tone is known, the result can be judged by its
 * length, zero crossings, peak and channel signs. Damaged copies of the same bytes check what the
 * decoder refuses, and the last test repeats loading through the disk.
 */
#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "platform/audio_voice.h"
#include "support/support.h"
#include "wave_test_files.h"

namespace tarvolin {
namespace {

using test::SineWave;

int ZeroCrossings(const std::vector<float>& mixed, int channel) {
  int n = 0;
  // Starts at the channel's second frame, as each sample is compared with the one a frame earlier.
  for (std::size_t i = kMixChannels + channel; i < mixed.size(); i += kMixChannels) {
    if ((mixed[i - kMixChannels] < 0) != (mixed[i] < 0)) ++n;
  }
  return n;
}

struct Case {
  int rate, channels, bits;
};

TEST(WaveFile, DecodesAndResamplesEveryPcmLayout) {
  const Case cases[] = {{22050, 1, 8},  {22050, 2, 16}, {44100, 1, 16}, {44100, 2, 8},
                        {48000, 2, 16}, {48000, 1, 8},  {11025, 1, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch, " +
                 std::to_string(c.bits) + " bit");
    // Rounds down for an odd rate: 11025 gives 5512 frames, half a frame short, which the
    // tolerance on the mixed length allows for.
    const int frames = c.rate / 2;  // half a second
    WaveData wave;
    std::string error;
    ASSERT_TRUE(DecodeWave(SineWave(c.rate, c.channels, c.bits, frames), &wave, &error)) << error;
    EXPECT_EQ(wave.rate, c.rate);
    EXPECT_EQ(wave.channels, c.channels);
    EXPECT_EQ(wave.frames(), frames);

    const std::vector<float> mixed = ToMixFormat(wave);
    ASSERT_EQ(mixed.size() % kMixChannels, 0u);
    EXPECT_NEAR(static_cast<double>(mixed.size() / kMixChannels), kMixRate / 2.0, 2.0);
    // Half a second of 1 kHz crosses zero about 1000 times on each side, whatever the rate.
    EXPECT_NEAR(ZeroCrossings(mixed, 0), 1000, 6);
    float peak = 0;
    for (float s : mixed) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    // Rounded down to a frame start so that mid is a left sample. The middle lies 250 whole cycles
    // in, where the sine is near zero and both channels look alike; 20 samples further on they can
    // be told apart.
    const std::size_t mid = mixed.size() / 2 / kMixChannels * kMixChannels + 20;
    if (c.channels == 2) {
      EXPECT_NEAR(mixed[mid], -mixed[mid + 1], 0.02f);
    } else {
      EXPECT_EQ(mixed[mid], mixed[mid + 1]);
    }
  }
}

TEST(WaveFile, TruncatedDataPlaysWhatIsThereAndBrokenHeadersAreRefused) {
  const std::string good = SineWave(22050, 2, 16, 1000);
  WaveData wave;
  // Cut in the middle of a frame: only whole frames are kept.
  ASSERT_TRUE(DecodeWave(good.substr(0, good.size() - 2001), &wave));
  // The 4000 data bytes lose 2001, and the 1999 left hold 499 whole frames of 4 bytes.
  EXPECT_EQ(wave.frames(), 1000 - 501);

  const struct {
    const char* name;
    std::string bytes;
  } bad[] = {
      {"empty", ""},
      {"text", "hello, this is not a sound file at all"},
      {"RIFF of another kind", "RIFF\x10\0\0\0AVI LIST\0\0\0\0"},
      {"cut before the data chunk", good.substr(0, 30)},
      {"huge chunk size", std::string("RIFF\x20\0\0\0WAVEJUNK\xff\xff\xff\xff", 20)},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    std::string error;
    EXPECT_FALSE(DecodeWave(b.bytes, &wave, &error));
    EXPECT_FALSE(error.empty());
  }

  std::string float_format = good;
  // Offset 20 is the format tag, right after the 12-byte RIFF header and the 8-byte fmt chunk
  // header; offset 34 below is the bits per sample.
  float_format[20] = 3;  // IEEE float
  EXPECT_FALSE(DecodeWave(float_format, &wave));
  std::string twenty_four = good;
  twenty_four[34] = 24;
  EXPECT_FALSE(DecodeWave(twenty_four, &wave));
}

TEST(WaveFile, LoadsFromDiskAndReportsAMissingFile) {
  test::TempFolder dir;
  test::WriteWholeFile(dir.file("a.wav"), SineWave(8000, 1, 8, 800));
  WaveData wave;
  ASSERT_TRUE(LoadWaveFile(dir.file("a.wav"), &wave));
  EXPECT_EQ(wave.frames(), 800);
  std::string error;
  EXPECT_FALSE(LoadWaveFile(dir.file("missing.wav"), &wave, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(LoadWaveFile(dir.path().string(), &wave));  // a folder
}

}  // namespace
}  // namespace tarvolin
