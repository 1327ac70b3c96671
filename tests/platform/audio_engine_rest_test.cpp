// The engine stops mixing after silence and starts again, without losing a sample, for whatever
// starts a sound.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

#include "midi_test_music.h"
#include "platform/audio_engine.h"
#include "platform/mci_mixer.h"
#include "platform/midi_port.h"
#include "platform/midi_soundfont.h"
#include "platform/speaker_sound_driver.h"
#include "platform/speech_espeak.h"
#include "platform/wave_voice.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using namespace std::chrono_literals;

// Short, so that a test sees several rests in a fraction of a second.
constexpr int kQuickRest = 2048;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A voice that sounds a constant while told to and says so.
class SwitchVoice : public AudioVoice {
 public:
  void MixInto(float* out, int frames) override {
    if (!on_) return;
    for (int i = 0; i < frames * kMixChannels; ++i) out[i] += 0.1f;
  }
  bool Silent() const override { return !on_; }
  std::atomic<bool> on_{false};
};

// A sound whose every frame differs, so that a lost or repeated frame shows.
std::vector<float> Ramp(int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * kMixChannels);
  for (int i = 0; i < frames; ++i) {
    out[2 * i] = static_cast<float>(i + 1) / 8192.0f;
    out[2 * i + 1] = -out[2 * i];
  }
  return out;
}

std::vector<int16_t> CapturedSamples(const std::string& wav) {
  const std::string bytes = test::ReadWholeFile(wav);
  std::vector<int16_t> out(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
  if (!out.empty()) std::memcpy(out.data(), bytes.data() + 44, out.size() * 2);
  return out;
}

// Adapts an engine of a test's own to the multimedia calls.
class OwnMixer : public MciMixer {
 public:
  explicit OwnMixer(AudioEngine& engine) : engine_(engine) {}
  bool HasDevice() const override { return true; }
  void AddVoice(std::shared_ptr<AudioVoice> voice) override { engine_.AddVoice(std::move(voice)); }
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice) override {
    engine_.RemoveVoice(voice);
  }
  void Wake() override { engine_.Wake(); }

 private:
  AudioEngine& engine_;
};

class AudioEngineRestTest : public ::testing::TestWithParam<AudioEngine::Output> {
 protected:
  void SetUp() override {
    // SDL's set-up is not reentrant: the program's engine opens first.
    AudioEngine::Instance().HasDevice();
    engine_ = std::make_unique<AudioEngine>(GetParam(), kQuickRest);
  }
  AudioEngine& engine() { return *engine_; }
  std::unique_ptr<AudioEngine> engine_;
};

TEST_P(AudioEngineRestTest, RestsAfterSilenceAndPlaysTheNextSoundFromItsFirstFrame) {
  ASSERT_TRUE(WaitFor([&] { return engine().Resting(); }));
  test::TempFolder tmp;
  const std::string wav = tmp.file("cap.wav");
  ASSERT_TRUE(engine().StartCapture(wav));
  std::this_thread::sleep_for(30ms);
  EXPECT_TRUE(CapturedSamples(wav).empty());  // a resting engine mixes nothing

  constexpr int kFrames = 3000;
  auto voice = std::make_shared<WaveVoice>(Ramp(kFrames));
  engine().AddVoice(voice);
  ASSERT_TRUE(WaitFor([&] { return voice->Finished(); }));
  ASSERT_TRUE(WaitFor([&] { return engine().Resting(); }));
  engine().StopCapture();
  engine().RemoveVoice(voice);

  const std::vector<int16_t> s = CapturedSamples(wav);
  size_t first = 0;
  while (first < s.size() && s[first] == 0) ++first;
  // The sound starts the first block mixed after the rest, and every frame of it is there.
  EXPECT_LT(first / kMixChannels, 1024u);
  ASSERT_GE(s.size(), first + kFrames * kMixChannels);
  int wrong = 0;
  for (int i = 0; i < kFrames; ++i) {
    const int expected = static_cast<int>(std::lrint((i + 1) / 8192.0 * 32767.0));
    if (std::abs(s[first + 2 * i] - expected) > 1 || std::abs(s[first + 2 * i + 1] + expected) > 1)
      ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  // The silence after it is kept until the rest (counted from the block in which the sound
  // ended), then nothing more is written.
  const size_t after = s.size() / kMixChannels - first / kMixChannels - kFrames;
  EXPECT_GE(after, static_cast<size_t>(kQuickRest - 512));
  EXPECT_LE(after, static_cast<size_t>(kQuickRest + 512));
}

TEST_P(AudioEngineRestTest, MixesOnWhileAnyVoiceMaySound) {
  auto voice = std::make_shared<SwitchVoice>();
  voice->on_ = true;
  engine().AddVoice(voice);
  std::this_thread::sleep_for(200ms);  // several rest periods
  EXPECT_FALSE(engine().Resting());
  voice->on_ = false;
  EXPECT_TRUE(WaitFor([&] { return engine().Resting(); }));

  // A voice that does not say whether it is silent is taken to be sounding.
  class Plain : public AudioVoice {
    void MixInto(float*, int) override {}
  };
  auto plain = std::make_shared<Plain>();
  engine().AddVoice(plain);
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(engine().Resting());
  engine().RemoveVoice(plain);
  engine().RemoveVoice(voice);
}

TEST_P(AudioEngineRestTest, NoWakeIsLostWhenSoundsStartAtAnyMomentOfARest) {
  // Sounds start just before, during and just after the engine decides to rest.
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
    auto voice = std::make_shared<WaveVoice>(Ramp(200));
    engine().AddVoice(voice);
    ASSERT_TRUE(WaitFor([&] { return voice->Finished(); }, 2s)) << "round " << round;
    engine().RemoveVoice(voice);
  }
}

TEST_P(AudioEngineRestTest, TheStartersWakeTheEngine) {
  // The speaker: StartSound, and a tone added to a queue that has already played.
  SpeakerSoundDriver speaker(engine());
  speaker.OpenSound();
  speaker.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 20);
  // Tones waiting for StartSound sound no more than an empty queue.
  ASSERT_TRUE(WaitFor([&] { return engine().Resting(); }));
  speaker.StartSound();
  EXPECT_TRUE(WaitFor([&] { return speaker.voice()->FirstFrameAfterStart().has_value(); }));
  ASSERT_TRUE(WaitFor([&] { return engine().Resting(); }));
  speaker.SetVoiceSound(kSpeakerVoice, SoundFrequency(660), 20);
  EXPECT_TRUE(WaitFor([&] { return speaker.voice()->RemainingFrames() == 0; }));
  speaker.CloseSound();

  // A MIDI file played on the port whose voice is already in the mixer.
  const std::string soundfont = FindSoundFont();
  ASSERT_FALSE(soundfont.empty()) << "no General MIDI SoundFont installed";
  test::TempFolder dir;
  const std::string mid = dir.file("two.mid");
  test::WriteWholeFile(mid, test::MidiScale({60, 67}));
  OwnMixer mixer(engine());
  MidiPort port(mixer, soundfont);
  ASSERT_EQ(port.NumDevs(), 1);
  ASSERT_TRUE(WaitFor([&] { return engine().Resting(); }));
  ASSERT_EQ(port.SendString("Play " + mid), 0u);
  // The file advances only as it is mixed: it ends only if the engine woke.
  EXPECT_TRUE(WaitFor([&] { return !port.Playing(); }, 5s));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioEngineRestTest,
                         ::testing::Values(AudioEngine::Output::kSystemDevice,
                                           AudioEngine::Output::kNullDevice),
                         [](const auto& test_info) {
                           return test_info.param == AudioEngine::Output::kNullDevice
                                      ? "NullDevice"
                                      : "SystemDevice";
                         });

// Speech goes to the program's engine, which rests after half a second.
TEST(AudioEngineRest, SpeechWakesTheProgramsEngine) {
  AudioEngine& engine = AudioEngine::Instance();
  if (FindSpeechEngine() == kNoSpeechEngine) GTEST_SKIP() << "no speech engine";
  EspeakSpeech speech;
  speech.FBOpenSession(kSpeechEngine16);
  ASSERT_TRUE(WaitFor([&] { return engine.Resting(); }));
  speech.FBSay("ten");
  ASSERT_TRUE(speech.WaitUntilSynthesised(10s));
  // The phrase drains from the voice only while the engine mixes.
  EXPECT_TRUE(WaitFor([&] { return speech.Voice()->QueuedFrames() == 0; }));
  speech.FBEndSession();
}

TEST(AudioEngineRest, AnOpenDeviceLeavesTheProgramEndableBySignals) {
  if (!AudioEngine::Instance().HasDevice()) GTEST_SKIP() << "no output device";
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(sig, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << sig;
  }
}

}  // namespace
}  // namespace tarvolin
