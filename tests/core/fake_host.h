// A recording host with a virtual clock, so whole rounds run in microseconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_host.h"
#include "core/poker_machine.h"

namespace tarvolin::test {

// Calls from the machine become text entries in `log`, in the order they were made, while
// StateChanged is only counted. Time moves in Delay alone, which also stands in for the window's
// timers by calling back into the machine.
class FakeHost : public GameHost {
 public:
  // With the clock at 1000 and the game timer just enabled, a wait of 2.5 seconds ticks at 1001
  // and 1002 and ends at 1002.5. The tick due at 1003 is kept for the next wait.
  void Delay(double seconds) override {
    delays.push_back(seconds);
    const double until = now + seconds;
    if (machine != nullptr) {
      // A timer starts counting when it is enabled and forgets its time when disabled.
      if (!machine->table().jackpot_timer_enabled)
        jackpot_due = kNever;
      else if (jackpot_due == kNever)
        jackpot_due = now + machine->table().jackpot_interval_ms / 1000.0;
      if (!machine->table().game_timer_enabled)
        clock_due = kNever;
      else if (clock_due == kNever)
        clock_due = now + 1;
    }
    // The two game timers fire while a wait lasts, as they do in the window.
    while (machine != nullptr) {
      // A time past the end of the wait means that nothing is due. The enabled flags are read
      // again on each pass because a tick may change them.
      double next = until + 1;
      bool jackpot = false;
      if (machine->table().jackpot_timer_enabled && jackpot_due <= until) {
        next = jackpot_due;
        jackpot = true;
      }
      // The strict comparison lets the jackpot go first when both are due at the same moment.
      if (machine->table().game_timer_enabled && clock_due <= until && clock_due < next) {
        next = clock_due;
        jackpot = false;
      }
      if (next > until) break;
      now = next;
      if (jackpot) {
        machine->JackpotTick();
        // The interval is read anew after each tick. It must be above zero, or the due time would
        // never move past `until`.
        jackpot_due = now + machine->table().jackpot_interval_ms / 1000.0;
      } else {
        machine->GameClockTick();
        clock_due = now + 1;
      }
    }
    now = until;
    // Runs with the clock already at the end of the wait, so a test can act in the middle of a
    // round.
    if (on_delay) on_delay();
  }
  double Now() override { return now; }
  void ShowCardFace(int pos, CardCode code) override {
    log.push_back("face " + std::to_string(pos) + " " + std::to_string(code));
  }
  void ShowCardBack(int pos) override { log.push_back("back " + std::to_string(pos)); }
  void PlayEventSound(const std::string& event) override { log.push_back("event " + event); }
  void PlayHoldCue() override { log.push_back("cue"); }
  void JackpotFanfare() override { log.push_back("fanfare"); }
  void ReadCardAloud(CardCode code) override { log.push_back("read " + std::to_string(code)); }
  void Say(const std::string& text) override { log.push_back("say " + text); }
  void CheckResources() override { log.push_back("resources"); }
  void ShowBrokeDialog() override {
    log.push_back("broke");
    if (on_broke) on_broke();
  }
  void StateChanged() override { ++changes; }

  // The entries of the log that start with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : log) {
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
  }
  double TotalDelay() const {
    double t = 0;
    for (double d : delays) t += d;
    return t;
  }

  // Set after construction, since the machine itself needs the host first. While it is null, Delay
  // moves the clock and fires no timers.
  PokerMachine* machine = nullptr;
  double now = 1000.0;
  static constexpr double kNever = 1e18;
  double jackpot_due = kNever, clock_due = kNever;
  std::vector<std::string> log;
  std::vector<double> delays;
  int changes = 0;
  std::function<void()> on_delay, on_broke;
};

}  // namespace tarvolin::test
