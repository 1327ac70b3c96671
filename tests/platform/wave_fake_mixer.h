// A mixer for the sound tests: keeps the voices it is given and renders them on request.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/mci_mixer.h"

namespace tarvolin::test {

class FakeMixer : public MciMixer {
 public:
  bool device = true;

  bool HasDevice() const override { return device; }
  void AddVoice(std::shared_ptr<AudioVoice> voice) override {
    std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
    ++added_;
  }
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice) override {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
  }
  // Mixes `frames` stereo frames of every voice, as the device thread would.
  std::vector<float> Render(int frames) {
    std::lock_guard lock(mutex_);
    std::vector<float> out(static_cast<std::size_t>(frames) * kMixChannels, 0.0f);
    for (auto& v : voices_) v->MixInto(out.data(), frames);
    rendered_ += frames;
    return out;
  }
  std::size_t voice_count() {
    std::lock_guard lock(mutex_);
    return voices_.size();
  }
  int added() const { return added_; }
  long rendered() const { return rendered_; }

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<AudioVoice>> voices_;
  int added_ = 0;
  std::atomic<long> rendered_{0};
};

}  // namespace tarvolin::test
