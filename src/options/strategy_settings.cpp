/*
 * Reads and writes the advisor's flags in a section of their own, which Save Options and the exit
 * write leave out.
 */
#include "options/strategy_settings.h"

#include "options/settings.h"
#include "platform/ini_file.h"

namespace tarvolin {
namespace {

const std::string kStrategy = "Strategy";

bool ReadSwitch(const std::string& key, const std::string& ini) {
  const int v = ReadIniInt(kStrategy, key, ini);
  // Stricter than the check marks in settings.cpp: a stored 2 is off here but would tick Flip
  // there.
  return v == -1 || v == 1;
}

}  // namespace

StrategySwitches ReadStrategySwitches(const std::string& ini) {
  StrategySwitches s;
  s.show_best_hold = ReadSwitch("ShowBestHold", ini);
  s.trainer = ReadSwitch("Trainer", ini);
  s.hint = ReadSwitch("Hint", ini);
  return s;
}

void WriteStrategySwitches(const std::string& ini, const StrategySwitches& s) {
  WriteIniString(kStrategy, "ShowBestHold", FlagText(s.show_best_hold), ini);
  WriteIniString(kStrategy, "Trainer", FlagText(s.trainer), ini);
  WriteIniString(kStrategy, "Hint", FlagText(s.hint), ini);
}

}  // namespace tarvolin
