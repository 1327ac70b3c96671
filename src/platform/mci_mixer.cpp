#include "platform/mci_mixer.h"

#if __has_include("platform/audio_engine.h")
#include "platform/audio_engine.h"
#define TARVOLIN_HAVE_ENGINE 1
#endif

namespace tarvolin {
namespace {

#ifdef TARVOLIN_HAVE_ENGINE
class EngineAdapter : public MciMixer {
 public:
  bool HasDevice() const override { return AudioEngine::Instance().HasDevice(); }
  void AddVoice(std::shared_ptr<AudioVoice> voice) override {
    AudioEngine::Instance().AddVoice(std::move(voice));
  }
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice) override {
    AudioEngine::Instance().RemoveVoice(voice);
  }
};
#else
// Until the audio engine is part of the build there is no device to play on.
class EngineAdapter : public MciMixer {
 public:
  bool HasDevice() const override { return false; }
  void AddVoice(std::shared_ptr<AudioVoice>) override {}
  void RemoveVoice(const std::shared_ptr<AudioVoice>&) override {}
};
#endif

}  // namespace

MciMixer& EngineMixer() {
  static EngineAdapter adapter;
  return adapter;
}

}  // namespace tarvolin
