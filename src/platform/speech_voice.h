// The speech voice: synthesised speech waiting in a buffer for the mixer to play it out.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

// One producer (the speech worker) pushes mono samples at kMixRate; the mixer's thread pulls
// them and adds them to both channels. Neither side takes a lock, so the mixer never waits on
// the synthesiser. With nothing queued the voice adds silence.
class SpeechVoice final : public AudioVoice {
 public:
  explicit SpeechVoice(int capacity_frames = kMixRate * 30);

  void MixInto(float* out, int frames) override;

  // Producer side. Queues up to `frames` samples and returns how many fitted; never blocks.
  int Push(const float* mono, int frames);
  // Drops everything queued so far that has not been played yet, so a new text starts at once.
  void DiscardQueued();
  // Frames queued and not yet played (a snapshot).
  int64_t QueuedFrames() const;
  // The producer wakes the engine after a Push.
  bool Silent() const override { return QueuedFrames() == 0; }

 private:
  std::vector<float> ring_;
  // Running frame counts (never wrapped); a slot is ring_[count % size].
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
  // The mixer skips ahead to here: everything before it was discarded.
  std::atomic<uint64_t> discard_before_{0};
};

}  // namespace tarvolin
