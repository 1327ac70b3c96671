/*
 * Plays a fixed buffer of stereo frames through once, and builds the fallback beep. The samples
 * never change after construction, and the position and stop flag are atomic, so mixing, stopping
 * and asking for the state need no lock.
 */
#include "platform/wave_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvolin {

WaveVoice::WaveVoice(std::vector<float> frames) : samples_(std::move(frames)) {}

void WaveVoice::MixInto(float* out, int frames) {
  if (stopped_) return;
  const std::size_t total = samples_.size() / kMixChannels;
  const std::size_t first = next_frame_.load();
  // Limiting first to total keeps the unsigned subtraction from wrapping; at the end count is 0.
  const std::size_t count = std::min<std::size_t>(frames, total - std::min(first, total));
  const float* src = samples_.data() + first * kMixChannels;
  for (std::size_t i = 0; i < count * kMixChannels; ++i) out[i] += src[i];
  next_frame_ = first + count;
}

bool WaveVoice::Finished() const {
  return stopped_ || next_frame_.load() >= samples_.size() / kMixChannels;
}

std::vector<float> DefaultBeep() {
  // 150 ms of a soft two-partial tone with a quick attack and exponential decay, like a
  // desktop's "ding".
  constexpr int kFrames = kMixRate * 15 / 100;
  std::vector<float> out(kFrames * kMixChannels);
  for (int i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kMixRate;
    // The gain climbs linearly over 4 ms to avoid a click, and decay has brought it to about 0.07
    // by 150 ms.
    const double envelope = std::min(1.0, t / 0.004) * std::exp(-t * 18.0);
    const double s = 0.30 * std::sin(2 * std::numbers::pi * 880.0 * t) +
                     0.10 * std::sin(2 * std::numbers::pi * 1760.0 * t);
    out[i * 2] = out[i * 2 + 1] = static_cast<float>(s * envelope);
  }
  return out;
}

}  // namespace tarvolin
