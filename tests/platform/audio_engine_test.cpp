#include "platform/audio_engine.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/support.h"

namespace tarvolin {
namespace {

// Adds a constant to the left channel and its negative to the right, for a fixed number of
// frames, then nothing.
class StepVoice : public AudioVoice {
 public:
  StepVoice(float level, int frames) : level_(level), left_(frames) {}
  void MixInto(float* out, int frames) override {
    for (int i = 0; i < frames && left_ > 0; ++i, --left_) {
      out[2 * i] += level_;
      out[2 * i + 1] -= level_;
    }
  }

 private:
  float level_;
  int left_;
};

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine().SetOfflineRendering(true); }
  void TearDown() override { engine().SetOfflineRendering(false); }
  static AudioEngine& engine() { return AudioEngine::Instance(); }
};

TEST_F(AudioEngineTest, MixesVoicesUntilTheyFinishOrAreRemoved) {
  auto a = std::make_shared<StepVoice>(0.25f, 3);
  auto b = std::make_shared<StepVoice>(0.5f, 100);
  engine().AddVoice(a);
  engine().AddVoice(b);
  engine().AddVoice(a);  // a second add must not mix it twice
  auto out = engine().RenderNow(4);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  EXPECT_FLOAT_EQ(out[1], -0.75f);
  EXPECT_FLOAT_EQ(out[4], 0.75f);
  EXPECT_FLOAT_EQ(out[6], 0.5f);  // a has finished and stays silent
  engine().RemoveVoice(b);
  out = engine().RenderNow(2);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  engine().RemoveVoice(a);
}

TEST_F(AudioEngineTest, ClipsTheMixToFullScale) {
  auto a = std::make_shared<StepVoice>(0.8f, 10);
  auto b = std::make_shared<StepVoice>(0.8f, 10);
  engine().AddVoice(a);
  engine().AddVoice(b);
  const auto out = engine().RenderNow(1);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], -1.0f);
  engine().RemoveVoice(a);
  engine().RemoveVoice(b);
}

TEST_F(AudioEngineTest, CaptureWritesAValidWavOfEverythingMixed) {
  test::TempFolder tmp;
  const std::string path = tmp.file("cap.wav");
  ASSERT_TRUE(engine().StartCapture(path));
  auto v = std::make_shared<StepVoice>(0.5f, 1000);
  engine().AddVoice(v);
  engine().RenderNow(300);
  engine().RenderNow(200);
  engine().RemoveVoice(v);
  // The file is complete while the capture still runs.
  std::string bytes = test::ReadWholeFile(path);
  engine().StopCapture();
  ASSERT_EQ(bytes.size(), 44u + 500 * 4);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  uint32_t rate, data_bytes;
  uint16_t channels, bits;
  std::memcpy(&channels, bytes.data() + 22, 2);
  std::memcpy(&rate, bytes.data() + 24, 4);
  std::memcpy(&bits, bytes.data() + 34, 2);
  std::memcpy(&data_bytes, bytes.data() + 40, 4);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(bits, 16);
  EXPECT_EQ(data_bytes, 2000u);
  int16_t first[2];
  std::memcpy(first, bytes.data() + 44, 4);
  EXPECT_EQ(first[0], 16384);  // 0.5 of full scale
  EXPECT_EQ(first[1], -16384);
  // After the stop nothing more is appended.
  engine().RenderNow(100);
  EXPECT_EQ(test::ReadWholeFile(path).size(), bytes.size());
}

TEST_F(AudioEngineTest, CaptureToAnUnwritablePathFails) {
  EXPECT_FALSE(engine().StartCapture("/nonexistent-folder/x.wav"));
}

TEST_F(AudioEngineTest, HasDeviceAnswersWithoutHanging) {
  // Whatever the machine has, the answer is stable and the buffer size agrees with it.
  const bool has = engine().HasDevice();
  EXPECT_EQ(engine().HasDevice(), has);
  EXPECT_EQ(engine().DeviceBufferFrames() > 0, has);
  // Once HasDevice has answered, the answer is known without waiting, and the same.
  EXPECT_EQ(engine().DeviceIfKnown(), std::optional<bool>(has));
  // An engine that never has a device knows it from the start.
  AudioEngine null_device(AudioEngine::Output::kNullDevice);
  EXPECT_EQ(null_device.DeviceIfKnown(), std::optional<bool>(false));
}

}  // namespace
}  // namespace tarvolin
