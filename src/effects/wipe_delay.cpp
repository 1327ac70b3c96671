#include "effects/wipe_delay.h"

#include <atomic>
#include <thread>

#include "platform/program_folder.h"

namespace tarvolin {

using Clock = std::chrono::steady_clock;

namespace {

std::atomic<bool> hurried{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
void (*wait_poll)() = nullptr;
constexpr std::chrono::milliseconds kPollEvery{50};
Clock::time_point last_poll{};

// The sleep ends a little early and the spin takes the rest: the system may wake a sleeper late
// by tens of microseconds, more on a busy machine, and a late step would show. A long sleep is
// taken in slices, so that an end of the program cuts it short and the poll runs.
void SleepUntil(Clock::time_point until) {
  const auto sleepEnd = until - WipePacer::kSpinTail;
  for (auto now = Clock::now(); now < sleepEnd; now = Clock::now()) {
    if (hurried.load(std::memory_order_relaxed)) return;
    if (wait_poll != nullptr && now - last_poll >= kPollEvery) {
      last_poll = now;
      wait_poll();
      continue;
    }
    std::this_thread::sleep_until(std::min(sleepEnd, now + kPollEvery));
  }
  while (Clock::now() < until) {
    if (hurried.load(std::memory_order_relaxed)) return;
  }
}

}  // namespace

void SetWipesHurried(bool on) { hurried.store(on, std::memory_order_relaxed); }
bool WipesHurried() { return hurried.load(std::memory_order_relaxed); }
void SetWipeWaitPoll(void (*poll)()) { wait_poll = poll; }

WipePacer::WipePacer(std::chrono::nanoseconds unit, Push push)
    : unit_(unit),
      push_(std::move(push)),
      instant_(InstantWaits()),
      due_(Clock::now()),
      last_push_(due_) {}

void WipePacer::PushNow(Clock::time_point now) {
  if (push_) push_();
  last_push_ = now;
}

void WipePacer::Wait(int32_t units) {
  if (units > 0) due_ += unit_ * units;
  if (WipesHurried()) return;
  if (instant_) {
    const auto now = Clock::now();
    if (now - last_push_ >= kPushInterval) PushNow(now);
    return;
  }
  const auto now = Clock::now();
  if (due_ - now >= kPushInterval) {
    PushNow(now);
    SleepUntil(due_);
    // What was pushed has been on the screen through the sleep: the next push is due a push
    // interval after the wake-up, not at once.
    last_push_ = Clock::now();
  } else if (now - last_push_ >= kPushInterval) {
    PushNow(now);
  }
}

void WipePacer::Finish() {
  PushNow(Clock::now());
  if (!instant_ && !WipesHurried()) SleepUntil(due_);
}

void WaitUntil(Clock::time_point until) {
  if (!InstantWaits()) SleepUntil(until);
}

}  // namespace tarvolin
