// Fuzz target: any settings file is read by the start-up's rules, written back by Save Options,
// and read again to the same options, while every key that Save Options does not write keeps its
// value and no line of the file is lost.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "options/options_model.h"
#include "options/settings.h"
#include "platform/ini_file.h"

namespace {

using namespace tarvolin;
using fuzz::Require;

// Every (section, key) of the file with its value as the primitives read it.
std::map<std::pair<std::string, std::string>, std::string> AllValues(const std::string& ini) {
  std::map<std::pair<std::string, std::string>, std::string> values;
  std::ifstream in(ini, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const size_t open = line.find_first_not_of(" \t\r\f\v");
    if (open == std::string::npos || line[open] != '[') continue;
    const size_t close = line.find(']', open);
    if (close == std::string::npos) continue;
    std::string section = line.substr(open + 1, close - open - 1);
    for (const std::string& key : ReadIniKeys(section, ini)) {
      std::string lower_section, lower_key;
      for (char c : section)
        lower_section += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (char c : key)
        lower_key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      values.emplace(std::pair{lower_section, lower_key}, ReadIniString(section, key, ini));
    }
  }
  return values;
}

bool WrittenBySaveOptions(const std::string& section, const std::string& key) {
  static const std::vector<std::pair<std::string, std::string>> saved = {
      {"settings", "background"},  {"settings", "text"},        {"settings", "payouttabletext"},
      {"settings", "bets"},        {"settings", "cash"},        {"settings", "credits"},
      {"settings", "delayfactor"}, {"settings", "sizefactor"},  {"settings", "wipeno"},
      {"settings", "steps"},       {"settings", "cardback"},    {"settings", "font"},
      {"settings", "doubledraw"},  {"settings", "doubledown"},  {"settings", "flip"},
      {"settings", "fasteffects"}, {"settings", "sloweffects"}, {"sound", "option"},
      {"sound", "volume"},         {"sound", "speed"},          {"sound", "pitch"}};
  for (const auto& [s, k] : saved) {
    if (s == section && k == key) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ini = fuzz::ScratchFolder() + "/TARVOLIN.INI";
  {
    std::ofstream out(ini, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const OptionsModel read = ReadEverySetting(ini);
  // The ranges hold whatever the file said.
  Require(read.DelayFactor >= 1 && read.DelayFactor <= 50);
  Require(read.SizeFactor >= 1 && read.SizeFactor <= 5);
  Require(read.Steps >= 0 && read.Steps <= 2000);
  Require(read.game.wipe_no >= 0 && read.game.wipe_no <= 63);
  Require(read.Cardback >= 1 && read.Cardback <= kSettingsCardBacks);
  for (int16_t t : {read.SysRes, read.GDIRes, read.USERRes}) Require(t >= 0 && t <= 100);
  for (int16_t c : {read.CashColour, read.BetColour, read.CreditsColour}) Require(c >= 0 && c <= 8);
  Require(read.Background >= 0 || read.Background == kDarkGreen);

  const auto before = AllValues(ini);
  SaveOptions(ini, read);
  const auto after = AllValues(ini);
  // Keys that Save Options does not write are kept, with their values.
  for (const auto& [name, value] : before) {
    if (WrittenBySaveOptions(name.first, name.second)) continue;
    const auto it = after.find(name);
    Require(it != after.end() && it->second == value);
  }
  // And what was saved reads back as it was.
  const OptionsModel back = ReadEverySetting(ini);
  Require(back.DelayFactor == read.DelayFactor && back.SizeFactor == read.SizeFactor);
  Require(back.game.wipe_no == read.game.wipe_no && back.Steps == read.Steps &&
          back.Cardback == read.Cardback);
  Require(back.Background == read.Background && back.Text == read.Text &&
          back.PayoutTableText == read.PayoutTableText);
  Require(back.CashColour == read.CashColour && back.BetColour == read.BetColour &&
          back.CreditsColour == read.CreditsColour);
  Require(back.Font == read.Font);
  Require(back.game.double_draw == read.game.double_draw &&
          back.game.double_or_nothing == read.game.double_or_nothing &&
          back.game.flip == read.game.flip);
  Require(back.FastEffects == read.FastEffects && back.SlowEffects == read.SlowEffects);
  return 0;
}
