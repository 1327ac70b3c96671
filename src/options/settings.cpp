/*
 * Turns settings-file text into an OptionsModel and back. Each reading function fetches its own
 * keys, replaces missing or out-of-range values and fills its own fields. A missing number arrives
 * as -999, which the lower bounds and flag tests turn into defaults. Writing builds a list of
 * entries: Save Options writes the option list alone, while the exit extends it with the size and
 * its flags. The Sound keys are written here but not read here.
 */
#include "options/settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "options/options_model.h"
#include "platform/ini_file.h"

namespace tarvolin {
namespace {

const std::string kSettings = "Settings";
const std::string kSound = "Sound";

// A missing key fails the test as -999 and takes the fallback, which need not equal the minimum:
// SlowEffects accepts -1 but falls back to 0.
int16_t ReadAtLeast(const std::string& ini, const std::string& key, int16_t minimum,
                    int16_t fallback) {
  const int16_t v = ReadIniInt(kSettings, key, ini);
  return v < minimum ? fallback : v;
}

// A missing or negative value becomes 20 and is stored at once; a value above 100 is limited in
// memory only.
int16_t ReadThreshold(const std::string& ini, const std::string& key) {
  int16_t v = ReadIniInt(kSettings, key, ini);
  if (v < 0) {
    v = 20;
    WriteIniString(kSettings, key, "20", ini);
  }
  return LimitThreshold(v);
}

// A colour index 0..8; hand-edited values beyond 8 are taken as 8.
int16_t ReadDigitColour(const std::string& ini, const std::string& key) {
  // The missing key's -999 clamps to 0, the default colour index.
  return static_cast<int16_t>(std::clamp<int>(ReadIniInt(kSettings, key, ini), 0, 8));
}

// Negative results count as absent, and that covers system colours, whose top bit makes them
// negative. The default text colour still survives a save and reload: it is written as
// -2147483640, rejected here, and replaced by the same value as fallback.
int32_t ReadColour(const std::string& ini, const std::string& key, int32_t fallback) {
  std::string text = ReadIniString(kSettings, key, ini);
  if (text.empty()) text = "-999";
  int32_t v;
  // Text that is no number takes the default as well, rather than stopping the start-up.
  if (!ParseColourValue(text, &v) || v < 0) return fallback;
  return v;
}

// A flag key of a menu check mark: nothing below -1 (missing); otherwise checked when non-zero.
bool ReadCheck(const std::string& ini, const std::string& key, int16_t* raw = nullptr) {
  const int16_t v = ReadIniInt(kSettings, key, ini);
  if (raw) *raw = v;
  return v >= -1 && v != 0;
}

}  // namespace

// Taking int lets a large value be limited before the cast: 70000 gives 50.
int16_t LimitDelayFactor(int v) { return static_cast<int16_t>(std::clamp(v, 1, 50)); }
int16_t LimitSizeFactor(int v) { return static_cast<int16_t>(std::clamp(v, 1, 5)); }
// A stored 0 is kept, 5000 becomes 2000, and the missing key's -999 becomes 200.
int16_t LimitSteps(int v) { return static_cast<int16_t>(v < 0 ? 200 : std::min(v, 2000)); }
// 0 stays 0: the warning can then never show.
int16_t LimitThreshold(int v) { return static_cast<int16_t>(std::clamp(v, 0, 100)); }
// The two ends differ: with fallback 5, -1 gives 5 but 12 gives 9.
int16_t LimitSpeech(int v, int16_t fallback) {
  return v < 0 ? fallback : static_cast<int16_t>(std::min(v, 9));
}

// Sets *value only on success, so a caller must test the result before using it, as ReadColour
// does.
bool ParseColourValue(const std::string& text, int32_t* value) {
  std::string t;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  }
  if (t.empty()) return false;
  long long v = 0;
  // For &H8000 the digits add up to 32768, the dark green default. A bare &H skips this branch and
  // fails as a decimal.
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
    // Ten characters are &H and eight digits, the most that 32 bits can hold.
    if (t.size() > 10) return false;
    for (size_t i = 2; i < t.size(); ++i) {
      if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
      v = v * 16 + (std::isdigit(static_cast<unsigned char>(t[i])) ? t[i] - '0'
                                                                   : std::toupper(t[i]) - 'A' + 10);
    }
    *value = static_cast<int32_t>(static_cast<uint32_t>(v));  // &H80000008 is a system colour
    return true;
  }
  size_t i = 0;
  bool negative = false;
  if (t[0] == '-' || t[0] == '+') negative = t[i++] == '-';
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    v = v * 10 + (t[i] - '0');
    // Stops before v could overflow on a long digit string. The exact range is tested once the
    // sign is applied, so -2147483648 passes and 2147483648 does not.
    if (v > 0xFFFFFFFFLL) return false;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

void ReadEffectSettings(const std::string& ini, OptionsModel& o) {
  o.DelayFactor = LimitDelayFactor(ReadAtLeast(ini, "DelayFactor", 1, 1));
  o.SizeFactor = LimitSizeFactor(ReadAtLeast(ini, "SizeFactor", 1, 1));
  o.game.wipe_no =
      std::min<int16_t>(ReadAtLeast(ini, "WipeNo", 0, kRandomEveryDealFast), kLastEffect);
  o.FastEffects = ReadAtLeast(ini, "FastEffects", -1, 0);
  o.SlowEffects = ReadAtLeast(ini, "SlowEffects", -1, 0);
  o.Cardback = std::min<int16_t>(ReadAtLeast(ini, "Cardback", 1, 1), kSettingsCardBacks);
}

void ReadResourceThresholds(const std::string& ini, PresentationOptions& o) {
  o.SysRes = ReadThreshold(ini, "SysRes");
  o.GDIRes = ReadThreshold(ini, "GDIRes");
  o.USERRes = ReadThreshold(ini, "USERRes");
}

void ReadDigitColours(const std::string& ini, PresentationOptions& o) {
  o.CashColour = ReadDigitColour(ini, "Cash");
  o.BetColour = ReadDigitColour(ini, "Bets");
  o.CreditsColour = ReadDigitColour(ini, "Credits");
}

void ReadWindowSize(const std::string& ini, PresentationOptions& o) {
  o.Resize = ReadIniString(kSettings, "Resize", ini);
}

// A check mark read as a number: ticked by any value but 0; the missing key leaves it unticked.
static bool ReadTick(const std::string& ini, const std::string& key) {
  const int16_t v = ReadIniInt(kSettings, key, ini);
  // Unlike in ReadCheck, a stored -5 ticks here.
  return v != -999 && v != 0;
}

void ReadExitFlags(const std::string& ini, PresentationOptions& o) {
  o.SaveOptionsOnExit = ReadTick(ini, "SaveOptionsOnExit");
  o.SaveSizeOnExit = ReadTick(ini, "SaveSizeOnExit");
}

void ReadColours(const std::string& ini, PresentationOptions& o) {
  o.Background = ReadColour(ini, "Background", kDarkGreen);
  o.Text = ReadColour(ini, "Text", kSystemWindowText);
  o.PayoutTableText = ReadColour(ini, "PayoutTableText", kSystemWindowText);
}

void ReadFont(const std::string& ini, PresentationOptions& o) {
  o.Font = ReadIniString(kSettings, "Font", ini);
  if (o.Font.empty()) o.Font = "Arial";
}

void ReadGameOptions(const std::string& ini, OptionsModel& o) {
  int16_t raw;
  o.game.double_draw = ReadCheck(ini, "DoubleDraw", &raw);
  // A stored 1 ticks Double Draw but leaves DoubleDrawOn false. Save Options writes -1 for ticked,
  // so the next read sets both.
  o.DoubleDrawOn = raw == -1;
  o.game.double_or_nothing = ReadCheck(ini, "DoubleDown");
  o.game.flip = ReadCheck(ini, "Flip");
  o.Steps = LimitSteps(ReadIniInt(kSettings, "Steps", ini));
}

void ReadColorsWarning(const std::string& ini, PresentationOptions& o) {
  // The key's sense is inverted: a ticked value means the warning is off.
  o.ColorsWarningOff = ReadTick(ini, "ColorsWarning");
}

// Volume, speed, pitch and the reading choice stay as constructed, so saving options straight from
// this result would write those over the stored ones.
OptionsModel ReadEverySetting(const std::string& ini) {
  OptionsModel o;
  ReadEffectSettings(ini, o);
  ReadResourceThresholds(ini, o);
  ReadDigitColours(ini, o);
  ReadWindowSize(ini, o);
  ReadExitFlags(ini, o);
  ReadColours(ini, o);
  ReadFont(ini, o);
  ReadGameOptions(ini, o);
  ReadColorsWarning(ini, o);
  return o;
}

namespace {

// The keys of Save Options, in the order they are written.
std::vector<IniEntry> OptionEntries(const OptionsModel& o) {
  auto n = [](const std::string& section, const char* key, long v) {
    return IniEntry{section, key, std::to_string(v)};
  };
  return {n(kSettings, "Background", o.Background),
          n(kSettings, "Text", o.Text),
          n(kSettings, "PayoutTableText", o.PayoutTableText),
          n(kSettings, "Bets", o.BetColour),
          n(kSettings, "Cash", o.CashColour),
          n(kSettings, "Credits", o.CreditsColour),
          n(kSettings, "DelayFactor", o.DelayFactor),
          n(kSettings, "SizeFactor", o.SizeFactor),
          n(kSettings, "WipeNo", o.game.wipe_no),
          n(kSettings, "Steps", o.Steps),
          n(kSettings, "Cardback", o.Cardback),
          IniEntry{kSettings, "Font", o.Font},
          IniEntry{kSettings, "DoubleDraw", FlagText(o.game.double_draw)},
          IniEntry{kSettings, "DoubleDown", FlagText(o.game.double_or_nothing)},
          IniEntry{kSettings, "Flip", FlagText(o.game.flip)},
          n(kSettings, "FastEffects", o.FastEffects),
          n(kSettings, "SlowEffects", o.SlowEffects),
          n(kSound, "Option", static_cast<int16_t>(o.reading.option)),
          n(kSound, "Volume", o.Volume),
          n(kSound, "Speed", o.Speed),
          n(kSound, "Pitch", o.Pitch)};
}

}  // namespace

void SaveOptions(const std::string& ini, const OptionsModel& o) {
  WriteIniStrings(OptionEntries(o), ini);
}

void SaveSize(const std::string& ini, const std::string& size) {
  WriteIniString(kSettings, "Resize", size, ini);
}

void WriteExitSettings(const std::string& ini, const OptionsModel& o, const std::string& size) {
  std::vector<IniEntry> entries;
  if (o.SaveOptionsOnExit) entries = OptionEntries(o);
  if (o.SaveSizeOnExit) entries.push_back({kSettings, "Resize", size});
  // Steps is already among the option entries when those are saved; both carry the same value, so
  // their order does not matter.
  entries.push_back({kSettings, "Steps", std::to_string(o.Steps)});
  // Written whether ticked or not, so that unticking is remembered too.
  entries.push_back({kSettings, "SaveOptionsOnExit", FlagText(o.SaveOptionsOnExit)});
  entries.push_back({kSettings, "SaveSizeOnExit", FlagText(o.SaveSizeOnExit)});
  WriteIniStrings(entries, ini);
}

void WriteColorsWarning(const std::string& ini, bool off) {
  WriteIniString(kSettings, "ColorsWarning", FlagText(off), ini);
}

}  // namespace tarvolin
