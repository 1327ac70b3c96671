// A mixer voice that plays one decoded sound once.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

class WaveVoice : public AudioVoice {
 public:
  // `frames` holds interleaved stereo samples at the mixer rate.
  explicit WaveVoice(std::vector<float> frames);

  void MixInto(float* out, int frames) override;

  // Ends the sound at once; a finished voice adds nothing.
  void Stop() { stopped_ = true; }
  bool Finished() const;
  bool Silent() const override { return Finished(); }
  int FrameCount() const { return static_cast<int>(samples_.size() / kMixChannels); }

 private:
  const std::vector<float> samples_;
  std::atomic<std::size_t> next_frame_{0};
  std::atomic<bool> stopped_{false};
};

// The short beep that stands in for a sound file that cannot be played.
std::vector<float> DefaultBeep();

}  // namespace tarvolin
