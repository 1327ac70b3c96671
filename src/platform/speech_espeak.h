// The speech engine built on the espeak-ng library, speaking into its own mixer voice.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/speech_engine.h"
#include "platform/speech_voice.h"

namespace tarvolin {

// espeak-ng's own parameters for the player's 0..9 settings. Every step changes the voice
// audibly; 9 is fast and high.
struct EspeakParameters {
  int rate;    // words per minute
  int pitch;   // 0..100
  int volume;  // 0..200, 100 the library's normal
};
EspeakParameters MapSpeechSettings(const SpeechSettings& settings);

// FBSay hands the text to a worker thread, which synthesises it with espeak-ng and queues the
// samples in Voice(); the audio engine's mixer plays them from there with every other sound
// (and captures them with it). Texts are spoken whole, one after another; card names beyond
// kSpeechBacklogFrames of waiting speech give way, the oldest first.
class EspeakSpeech final : public SpeechEngine {
 public:
  enum class Output { kAudioEngine, kVoiceOnly };
  // How far speech may fall behind before card names are dropped: at the slowest speed a
  // card takes about two seconds to say, at the default speed half a second.
  static constexpr int64_t kSpeechBacklogFrames = 4 * kMixRate;
  // The voice holds up to `voice_capacity_frames` of speech not yet played. With kAudioEngine
  // the first session adds it to AudioEngine::Instance() and destruction removes it; with
  // kVoiceOnly the owner pulls from Voice() itself.
  explicit EspeakSpeech(Output output = Output::kAudioEngine,
                        int voice_capacity_frames = kMixRate * 30);
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  const std::shared_ptr<SpeechVoice>& Voice() const { return voice_; }

  void FBOpenSession(int kind) override;
  void FBAdjustSettings(int pitch, int speed, int volume) override;
  void FBSay(const std::string& text) override;
  void FBSayCardName(const std::string& text) override;
  // Synthesises the texts still waiting (card names are left unsaid) and queues what fits
  // without waiting for the mixer, then stops the worker; what is queued keeps playing.
  // Later texts are ignored until the next FBOpenSession.
  void FBEndSession() override;

  // True once every text said so far has been synthesised into the voice; false on timeout.
  bool WaitUntilSynthesised(std::chrono::milliseconds timeout);

 private:
  friend struct EspeakSynthesis;
  struct Said {
    std::string text;
    bool card_name = false;
  };
  void Run();
  std::vector<float> Synthesise(const std::string& text, const SpeechSettings& settings);
  // Queues one text's speech, waiting for room while the mixer catches up (not once the
  // session is ending), then lets the oldest card names give way to a backlog.
  void Queue(std::vector<float> mono, bool card_name);
  void Say(const std::string& text, bool card_name);

  std::shared_ptr<SpeechVoice> voice_;
  const Output output_;
  bool in_engine_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::thread worker_;
  bool open_ = false;
  bool stopping_ = false;
  bool busy_ = false;
  std::deque<Said> pending_;
  SpeechSettings settings_;
  std::atomic<bool> ending_{false};
};

}  // namespace tarvolin
