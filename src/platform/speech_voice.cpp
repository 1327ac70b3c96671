#include "platform/speech_voice.h"

#include <algorithm>

namespace tarvolin {

SpeechVoice::SpeechVoice(int capacity_frames)
    : ring_(static_cast<size_t>(std::max(capacity_frames, 1))) {}

void SpeechVoice::MixInto(float* out, int frames) {
  uint64_t r = read_.load(std::memory_order_relaxed);
  const uint64_t skip_to = discard_before_.load(std::memory_order_acquire);
  if (skip_to > r) r = skip_to;
  const uint64_t w = written_.load(std::memory_order_acquire);
  const uint64_t n = std::min<uint64_t>(w - r, frames > 0 ? static_cast<uint64_t>(frames) : 0);
  const size_t size = ring_.size();
  for (uint64_t i = 0; i < n; ++i) {
    const float s = ring_[(r + i) % size];
    out[2 * i] += s;
    out[2 * i + 1] += s;
  }
  read_.store(r + n, std::memory_order_release);
}

int SpeechVoice::Push(const float* mono, int frames) {
  if (frames <= 0) return 0;
  const uint64_t w = written_.load(std::memory_order_relaxed);
  // The mixer may not have skipped past a discard yet; until it has, those slots still count as
  // taken, which only makes the free space look smaller than it is.
  const uint64_t r = read_.load(std::memory_order_acquire);
  const size_t size = ring_.size();
  const uint64_t free = size - (w - r);
  const uint64_t n = std::min<uint64_t>(free, static_cast<uint64_t>(frames));
  for (uint64_t i = 0; i < n; ++i) ring_[(w + i) % size] = mono[i];
  written_.store(w + n, std::memory_order_release);
  return static_cast<int>(n);
}

void SpeechVoice::DiscardQueued() {
  discard_before_.store(written_.load(std::memory_order_relaxed), std::memory_order_release);
}

int64_t SpeechVoice::QueuedFrames() const {
  const uint64_t w = written_.load(std::memory_order_acquire);
  const uint64_t r = std::max(read_.load(std::memory_order_acquire),
                              discard_before_.load(std::memory_order_acquire));
  return w > r ? static_cast<int64_t>(w - r) : 0;
}

}  // namespace tarvolin
