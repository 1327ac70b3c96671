// The strategy advisor's switches and their section of the settings file, "Strategy".
#pragma once

#include <string>

namespace tarvolin {

struct StrategySwitches {
  bool show_best_hold = false;  // mark the best hold's cards after each deal
  bool trainer = false;         // judge each draw's hold against the best
  bool hint = false;            // the hint window is open
};

// Every switch from the file: off unless its key says on ("-1", as the other flags, or "1").
StrategySwitches ReadStrategySwitches(const std::string& ini);
// Writes the three keys; the rest of the file is kept.
void WriteStrategySwitches(const std::string& ini, const StrategySwitches& s);

}  // namespace tarvolin
