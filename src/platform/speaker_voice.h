// The PC-speaker voice of the mixer: a queue of square-wave tones played one after another.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/audio_voice.h"

namespace tarvolin {

// One queued tone. A frequency of 0 (or one above hearing) is a rest of the same length.
// The last `rest_frames` of a tone are silent: that is how its articulation parts it from the
// next one, so that repeated notes of one pitch are heard as separate notes.
struct SpeakerTone {
  double frequency_hz = 0;
  int64_t frames = 0;
  float volume = 1.0f;  // 0..1
  int64_t rest_frames = 0;
};

// Plays as a speaker would: a square wave whose edges are softened by a gentle low-pass, with
// the level gliding over a fraction of a millisecond when a tone starts or stops, so that
// neither the edges nor the gaps click. The phase carries over from tone to tone.
// Queueing happens on the game's thread, mixing on the device's; every method is thread-safe.
class SpeakerVoice : public AudioVoice {
 public:
  // Tones above this are inaudible and played as rests (the pause tone of a tune is one).
  static constexpr double kHighestAudibleHz = 20000.0;
  // Peak level of a tone at full volume; square waves are loud.
  static constexpr float kPeakLevel = 0.3f;

  void MixInto(float* out, int frames) override;

  void Enqueue(const SpeakerTone& tone);
  // Lets the queue play; tones queued later follow on as they come.
  void Start();
  // Cuts off the sounding tone and discards the queue; playing stays off until the next Start.
  void Clear();

  // Nothing is queued or sounding (a queue not started counts as not played yet).
  bool Idle() const;
  // Nothing sounds and nothing will until the next Start (queued tones wait for it).
  bool Silent() const override;
  size_t QueuedTones() const;
  // Frames still to play, of the sounding tone and the queue.
  int64_t RemainingFrames() const;
  // Blocks until at most `frames` frames are left to play (0: the queue has played) or
  // `deadline` has passed; true when so few are left.
  bool WaitUntilRemainingAtMost(int64_t frames,
                                std::chrono::steady_clock::time_point deadline) const;

  // When the first frame after the latest Start was mixed (for latency measurements).
  std::optional<std::chrono::steady_clock::time_point> FirstFrameAfterStart() const;

 private:
  bool IdleLocked() const { return !current_ && queue_.empty(); }
  int64_t RemainingLocked() const;

  mutable std::mutex mutex_;
  mutable std::condition_variable played_;
  std::deque<SpeakerTone> queue_;
  std::optional<SpeakerTone> current_;
  int64_t current_left_ = 0;
  bool started_ = false;
  bool first_frame_pending_ = false;
  std::optional<std::chrono::steady_clock::time_point> first_frame_;
  // Synthesis state, carried across tones and blocks.
  double phase_ = 0;    // 0..1 within one cycle
  float level_ = 0;     // the gliding level
  float smoothed_ = 0;  // the first low-pass stage
  float filtered_ = 0;  // the second, the output
};

}  // namespace tarvolin
