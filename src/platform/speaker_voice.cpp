/*
 * Turns queued tones into softened square-wave samples and adds them to the mixer's stereo buffer.
 * Tones move one at a time from the queue to the current slot, where a frame countdown decides
 * when they sound, rest and end. One mutex guards the queue, the playing state and the synthesis
 * state, and a condition variable wakes waiting threads as blocks are mixed or the queue is
 * cleared.
 */
#include "platform/speaker_voice.h"

#include <cmath>

namespace tarvolin {
namespace {

// Level glide per frame: reaches ~63% in about half a millisecond.
constexpr float kLevelGlide = 1.0f / (0.0005f * kMixRate);
// Two one-pole low-passes at about 5 kHz: a speaker cone does not move in zero time either,
// and an edge spread over a few samples no longer clicks.
const float kLowPass = 1.0f - std::exp(-2.0f * 3.14159265f * 5000.0f / kMixRate);

bool Audible(double hz) { return hz > 0 && hz <= SpeakerVoice::kHighestAudibleHz; }

}  // namespace

void SpeakerVoice::MixInto(float* out, int frames) {
  // The game's thread holds the lock only for one queue operation at a time.
  std::lock_guard lock(mutex_);
  const bool was_idle = IdleLocked();
  for (int i = 0; i < frames; ++i) {
    // A tone that ended on the previous frame is replaced here on the very next one, so
    // consecutive tones follow without a gap.
    if (started_ && !current_ && !queue_.empty()) {
      current_ = queue_.front();
      queue_.pop_front();
      current_left_ = current_->frames;
      if (first_frame_pending_) {
        first_frame_pending_ = false;
        first_frame_ = std::chrono::steady_clock::now();
      }
    }
    float target = 0;
    float square = 0;
    if (current_) {
      const double hz = current_->frequency_hz;
      // With 100 frames of which 12 are rest, the countdown sounds from 100 to 13, which is 88
      // frames, and is silent for the last 12.
      if (Audible(hz) && current_left_ > current_->rest_frames) {
        target = kPeakLevel * current_->volume;
        square = phase_ < 0.5 ? 1.0f : -1.0f;
        phase_ += hz / kMixRate;
        phase_ -= std::floor(phase_);
      }
      if (--current_left_ <= 0) current_.reset();
    }
    // These run on frames without a tone as well, so the filters fade out instead of stopping
    // dead.
    level_ += (target - level_) * kLevelGlide;
    smoothed_ += (square * level_ - smoothed_) * kLowPass;
    filtered_ += (smoothed_ - filtered_) * kLowPass;
    // Added rather than assigned, which keeps what the buffer already holds.
    out[2 * i] += filtered_;
    out[2 * i + 1] += filtered_;
  }
  if (!was_idle) played_.notify_all();
}

void SpeakerVoice::Enqueue(const SpeakerTone& tone) {
  // A tone of no length would still take up one frame in MixInto, because the countdown is tested
  // only after a frame is made.
  if (tone.frames <= 0) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(tone);
}

void SpeakerVoice::Start() {
  std::lock_guard lock(mutex_);
  // Starting again while already started keeps the recorded first-frame time; only a Start after
  // Clear resets it.
  if (!started_) {
    started_ = true;
    first_frame_pending_ = true;
    first_frame_.reset();
  }
}

void SpeakerVoice::Clear() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    // The level and filter values are left alone, so a tone cut off here still decays smoothly in
    // the next block.
    current_.reset();
    current_left_ = 0;
    started_ = false;
    first_frame_pending_ = false;
  }
  played_.notify_all();
}

bool SpeakerVoice::Idle() const {
  std::lock_guard lock(mutex_);
  return IdleLocked();
}

bool SpeakerVoice::Silent() const {
  std::lock_guard lock(mutex_);
  return !current_ && (queue_.empty() || !started_);
}

size_t SpeakerVoice::QueuedTones() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (current_ ? 1 : 0);
}

// The caller must hold the mutex, which is not recursive. The current tone has already left the
// queue, so nothing is counted twice.
int64_t SpeakerVoice::RemainingLocked() const {
  int64_t n = current_ ? current_left_ : 0;
  for (const auto& t : queue_) n += t.frames;
  return n;
}

int64_t SpeakerVoice::RemainingFrames() const {
  std::lock_guard lock(mutex_);
  return RemainingLocked();
}

bool SpeakerVoice::WaitUntilRemainingAtMost(int64_t frames,
                                            std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping and once more at the deadline, and that last test is
  // the result. A queue that was never started does not shrink, so such a wait lasts until the
  // deadline unless Clear empties it.
  return played_.wait_until(
      lock, deadline, [&] { return frames <= 0 ? IdleLocked() : RemainingLocked() <= frames; });
}

std::optional<std::chrono::steady_clock::time_point> SpeakerVoice::FirstFrameAfterStart() const {
  std::lock_guard lock(mutex_);
  return first_frame_;
}

}  // namespace tarvolin
