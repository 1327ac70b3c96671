#include "effects/wipe_delay.h"

#include <thread>

#include "platform/program_folder.h"

namespace tarvolin {

using Clock = std::chrono::steady_clock;

namespace {

// The sleep ends a little early and the spin takes the rest: the system may wake a sleeper late
// by tens of microseconds, more on a busy machine, and a late step would show.
void SleepUntil(Clock::time_point until) {
  const auto sleepEnd = until - WipePacer::kSpinTail;
  if (Clock::now() < sleepEnd) std::this_thread::sleep_until(sleepEnd);
  while (Clock::now() < until) {
  }
}

}  // namespace

WipePacer::WipePacer(std::chrono::nanoseconds unit, Push push)
    : unit_(unit), push_(std::move(push)), instant_(InstantWaits()), due_(Clock::now()),
      lastPush_(due_) {}

void WipePacer::PushNow(Clock::time_point now) {
  if (push_) push_();
  lastPush_ = now;
}

void WipePacer::Wait(int32_t units) {
  if (units > 0) due_ += unit_ * units;
  if (instant_) {
    const auto now = Clock::now();
    if (now - lastPush_ >= kPushInterval) PushNow(now);
    return;
  }
  const auto now = Clock::now();
  if (due_ - now >= kPushInterval) {
    PushNow(now);
    SleepUntil(due_);
    // What was pushed has been on the screen through the sleep: the next push is due a push
    // interval after the wake-up, not at once.
    lastPush_ = Clock::now();
  } else if (now - lastPush_ >= kPushInterval) {
    PushNow(now);
  }
}

void WipePacer::Finish() {
  PushNow(Clock::now());
  if (!instant_) SleepUntil(due_);
}

void WaitUntil(Clock::time_point until) {
  if (!InstantWaits()) SleepUntil(until);
}

}  // namespace tarvolin
