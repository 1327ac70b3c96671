// The busy wait that paces the card transitions, and its one calibrated unit.
#pragma once

#include <chrono>
#include <cstdint>

namespace tarvolin {

// One wipe-delay unit. Effects wait between 1 and 2000 units a step, times the Delay Factor; at
// this unit a typical fast effect takes a few tenths of a second on a 72 x 100 card at Delay
// Factor 1, and the slowest single wait (2000 x 50 units) is one second. The effects' step
// counts grow with the card, so the largest layout's cards take about twice as long; a
// shorter unit keeps a deal there brisk.
inline constexpr std::chrono::nanoseconds kWipeDelayUnit{10'000};

// Busy-waits `units` x kWipeDelayUnit on the calling thread, processing nothing; zero or less
// returns at once, and so does every wait while TARVOLIN_INSTANT is set (automated tests).
void WipeDelay(int32_t units);

// Once the program is ending, every effect completes at once: each wait returns (also one
// already under way), and the steps are no longer shown one by one. Safe to call from a signal
// handler.
void SetWipesHurried(bool hurried);
bool WipesHurried();

// A call that every wait makes about every 50 ms while it lasts; none by default. The window
// takes in a close of itself there, so that a long effect need not run to its end first.
void SetWipeWaitPoll(void (*poll)());

// As WipeDelay, counted from `since` rather than from now, so that the time spent showing a
// step is part of its wait instead of coming on top of it.
void WipeDelayFrom(std::chrono::steady_clock::time_point since, int32_t units);

}  // namespace tarvolin
