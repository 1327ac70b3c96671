/*
 * Holds mono texts between a producer and the mixer, with one atomic count of unplayed frames that
 * changes only under the mutex. Mixing advances positions and played_texts_ but leaves the samples
 * in place; they are freed when the producer next queues or drops. A full queue refuses a text
 * instead of waiting, so retrying is left to the caller.
 */
#include "platform/speech_voice.h"

#include <algorithm>

namespace tarvolin {

SpeechVoice::SpeechVoice(int capacity_frames) : capacity_(std::max(capacity_frames, 1)) {}

void SpeechVoice::MixInto(float* out, int frames) {
  std::lock_guard lock(mutex_);
  int64_t mixed = 0;
  while (frames > 0 && played_texts_ < texts_.size()) {
    Text& text = texts_[played_texts_];
    const size_t n = std::min(text.mono.size() - text.played, static_cast<size_t>(frames));
    for (size_t i = 0; i < n; ++i) {
      const float s = text.mono[text.played + i];
      out[2 * i] += s;
      out[2 * i + 1] += s;
    }
    text.played += n;
    out += 2 * n;
    frames -= static_cast<int>(n);
    mixed += static_cast<int64_t>(n);
    if (text.played == text.mono.size()) ++played_texts_;
  }
  queued_.fetch_sub(mixed);
}

void SpeechVoice::ForgetPlayedLocked() {
  texts_.erase(texts_.begin(), texts_.begin() + static_cast<std::ptrdiff_t>(played_texts_));
  played_texts_ = 0;
}

bool SpeechVoice::Queue(std::vector<float>&& mono, bool droppable) {
  if (mono.empty()) return true;
  std::lock_guard lock(mutex_);
  ForgetPlayedLocked();
  const auto frames = static_cast<int64_t>(mono.size());
  // Played texts must be forgotten first, because an empty deque is what lets in a text longer
  // than the whole capacity.
  if (!texts_.empty() && queued_.load() + frames > capacity_) return false;
  texts_.push_back({std::move(mono), 0, droppable});
  queued_.fetch_add(frames);
  return true;
}

int SpeechVoice::DropOldestDroppable(int64_t frames) {
  std::lock_guard lock(mutex_);
  ForgetPlayedLocked();
  int dropped = 0;
  while (queued_.load() > frames) {
    const auto oldest = std::find_if(texts_.begin(), texts_.end(),
                                     [](const Text& t) { return t.droppable && t.played == 0; });
    if (oldest == texts_.end()) break;
    queued_.fetch_sub(static_cast<int64_t>(oldest->mono.size()));
    // played_texts_ is 0 after ForgetPlayedLocked, so erasing from the middle cannot leave that
    // index pointing at the wrong text.
    texts_.erase(oldest);
    ++dropped;
  }
  return dropped;
}

size_t SpeechVoice::QueuedTexts() const {
  std::lock_guard lock(mutex_);
  return texts_.size() - played_texts_;
}

}  // namespace tarvolin
