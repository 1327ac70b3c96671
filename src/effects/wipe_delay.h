// The pacing of the card transitions: their wait unit and the pacer that keeps an effect's
// steps on schedule.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tarvolin {

// One wipe-delay unit on a 72 x 100 card. Effects wait between 1 and 2000 units a step, times
// the Delay Factor; at this unit a typical fast effect takes a few tenths of a second at Delay
// Factor 1, and the slowest single wait (2000 x 50 units) is one second. On a larger card the
// engine shortens the unit by the growth of the effect's step count, so that every effect takes
// the same time at every card size.
inline constexpr std::chrono::nanoseconds kWipeDelayUnit{10'000};

// Keeps the steps of one run on a schedule: each step is due `units` after the one before,
// counted from the start, so the time spent painting and showing a step is part of its wait
// rather than on top of it, and rounding never adds up. Where the schedule is far enough ahead
// the pacer sleeps and spins only the last stretch; shorter waits are gathered until they are
// long enough to sleep, so a run of waits of a few microseconds costs no processor time. The
// push (which shows the painted steps) runs before every sleep and otherwise at most once a
// push interval: no screen shows more frames than that, and the waits rather than the showing
// set the pace. Everything is synchronous on the calling thread and processes no event.
class WipePacer {
 public:
  using Push = std::function<void()>;
  // Sleeping starts at this much of the schedule ahead; it is also the longest time a painted
  // step waits before it is shown.
  static constexpr std::chrono::microseconds kPushInterval{2000};
  // The end of every sleep is a spin of this length, as the system's sleep may wake late.
  static constexpr std::chrono::microseconds kSpinTail{150};

  // `unit` is the length of one wait unit of this run; `push` may be empty.
  WipePacer(std::chrono::nanoseconds unit, Push push);

  // A step has been painted; the next one is due `units` later. Zero or less adds nothing.
  // While TARVOLIN_INSTANT is set (automated tests) nothing is waited for.
  void Wait(int32_t units);
  // The last step has been painted: shows it and waits until the schedule's end.
  void Finish();

  std::chrono::steady_clock::time_point due() const { return due_; }

 private:
  void PushNow(std::chrono::steady_clock::time_point now);

  std::chrono::nanoseconds unit_;
  Push push_;
  bool instant_;
  std::chrono::steady_clock::time_point due_;
  std::chrono::steady_clock::time_point last_push_;
};

// Waits on the calling thread until `until`, processing nothing: a sleep, then a spin over the
// last WipePacer::kSpinTail. Returns at once when `until` has passed or TARVOLIN_INSTANT is set.
void WaitUntil(std::chrono::steady_clock::time_point until);

// Once the program is ending, every effect completes at once: each wait returns (also one
// already under way), and the steps are no longer shown one by one. Safe to call from a signal
// handler.
void SetWipesHurried(bool hurried);
bool WipesHurried();

// A call that the waits make about every 50 ms while they last; none by default. The window
// takes in a close of itself there, so that a long effect need not run to its end first.
void SetWipeWaitPoll(void (*poll)());

}  // namespace tarvolin
