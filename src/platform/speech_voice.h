// The speech voice: synthesised texts waiting, one after another, for the mixer to play them.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

// The speech worker queues each text's samples (mono, at kMixRate) whole; the mixer's thread
// plays them in order and adds them to both channels. The lock is held only to move samples,
// never while synthesising, and the mixer frees nothing: the producer drops played texts.
class SpeechVoice final : public AudioVoice {
 public:
  // At most `capacity_frames` wait unplayed; a text alone is taken whatever its length.
  explicit SpeechVoice(int capacity_frames = kMixRate * 30);

  void MixInto(float* out, int frames) override;

  // Queues one text behind those waiting, taking its samples; false, leaving them, when it
  // does not fit yet.
  // A `droppable` text may give way to later ones (DropOldestDroppable).
  bool Queue(std::vector<float>&& mono, bool droppable);
  // While more than `frames` wait unplayed, drops the oldest droppable text that has not begun
  // to sound; a text once begun always finishes. How many texts were dropped.
  int DropOldestDroppable(int64_t frames);
  // Frames queued and not yet played (a snapshot).
  int64_t QueuedFrames() const { return queued_.load(); }
  // Texts queued and not played to their end.
  size_t QueuedTexts() const;
  // The producer wakes the engine after queueing.
  bool Silent() const override { return QueuedFrames() == 0; }

 private:
  struct Text {
    std::vector<float> mono;
    size_t played = 0;
    bool droppable = false;
  };
  void ForgetPlayedLocked();

  const int64_t capacity_;
  mutable std::mutex mutex_;
  std::deque<Text> texts_;  // texts_[0, played_texts_) have played to their end
  size_t played_texts_ = 0;
  std::atomic<int64_t> queued_{0};
};

}  // namespace tarvolin
