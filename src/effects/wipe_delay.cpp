#include "effects/wipe_delay.h"

#include <atomic>

#include "platform/program_folder.h"

namespace tarvolin {
namespace {

std::atomic<bool> hurried{false};
void (*wait_poll)() = nullptr;
constexpr std::chrono::milliseconds kPollEvery{50};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

}  // namespace

void SetWipeWaitPoll(void (*poll)()) { wait_poll = poll; }

void SetWipesHurried(bool on) { hurried.store(on, std::memory_order_relaxed); }
bool WipesHurried() { return hurried.load(std::memory_order_relaxed); }

void WipeDelayFrom(std::chrono::steady_clock::time_point since, int32_t units) {
  if (units <= 0 || WipesHurried()) return;
  // Read on every wait (a getenv) rather than cached, so tests may switch it.
  if (InstantWaits()) return;
  const auto until = since + kWipeDelayUnit * units;
  // A spin on the clock rather than a counted loop: the unit is then the same on every machine
  // and at every optimisation level, and the ratios between effects and Delay Factors hold.
  auto next_poll = std::chrono::steady_clock::now() + kPollEvery;
  for (auto now = std::chrono::steady_clock::now(); now < until;
       now = std::chrono::steady_clock::now()) {
    if (WipesHurried()) return;
    if (wait_poll != nullptr && now >= next_poll) {
      wait_poll();
      next_poll = now + kPollEvery;
    }
  }
}

void WipeDelay(int32_t units) { WipeDelayFrom(std::chrono::steady_clock::now(), units); }

}  // namespace tarvolin
