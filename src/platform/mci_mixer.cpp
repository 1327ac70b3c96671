/*
 * Forwards each mixer call to the AudioEngine singleton, looked up anew every time, so the adapter
 * holds no state and one static instance, built at the first EngineMixer() call, serves every
 * caller.
 */
#include "platform/mci_mixer.h"

#include "platform/audio_engine.h"

namespace tarvolin {
namespace {

class EngineAdapter : public MciMixer {
 public:
  bool HasDevice() const override { return AudioEngine::Instance().HasDevice(); }
  void AddVoice(std::shared_ptr<AudioVoice> voice) override {
    AudioEngine::Instance().AddVoice(std::move(voice));
  }
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice) override {
    AudioEngine::Instance().RemoveVoice(voice);
  }
  void Wake() override { AudioEngine::Instance().Wake(); }
};

}  // namespace

MciMixer& EngineMixer() {
  static EngineAdapter adapter;
  return adapter;
}

}  // namespace tarvolin
