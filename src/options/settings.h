// The options kept in the settings file: their defaults, the rules applied when they are read,
// and the Save Options, Save Size and exit writes.
#pragma once

#include <cstdint>
#include <string>

#include "core/effect_numbers.h"

namespace tarvolin {

struct OptionsModel;

// Colours are 32-bit values as the settings and game files hold them: 0x00BBGGRR, or a system
// colour with the top bit set.
inline constexpr int32_t kDarkGreen = 0x008000;
inline constexpr int32_t kSystemWindowText = static_cast<int32_t>(0x80000008u);
inline constexpr int kSettingsCardBacks = 12;

// What the settings file and game files keep besides the game's own options and the sound
// (those are in OptionsModel, which holds these too).
struct PresentationOptions {
  int16_t DelayFactor = 1;
  int16_t SizeFactor = 1;
  int16_t FastEffects = 0;
  int16_t SlowEffects = 0;
  int16_t Cardback = 1;
  int16_t SysRes = 20, GDIRes = 20, USERRes = 20;
  int16_t CashColour = 0, BetColour = 0, CreditsColour = 0;  // 0..8 each
  std::string Resize;                                        // as read; "640X480", ...
  bool SaveOptionsOnExit = false, SaveSizeOnExit = false;
  int32_t Background = kDarkGreen;
  int32_t Text = kSystemWindowText;
  int32_t PayoutTableText = kSystemWindowText;
  std::string Font = "Arial";
  bool DoubleDrawOn = false;  // the Double Draw flag as read: only a stored -1 sets it
  int16_t Steps = 200;
  int16_t Volume = 5, Speed = 9, Pitch = 3;
  bool ColorsWarningOff = false;
};

// The ranges of the keys that the settings file and game files share, applied wherever either
// is read: what the dialogs can set, so that a hand-edited value cannot stall the table.
int16_t LimitDelayFactor(int v);  // 1..50; below 1 gives 1
int16_t LimitSizeFactor(int v);   // 1..5; below 1 gives 1
int16_t LimitSteps(int v);        // 0..2000; below 0 gives 200
int16_t LimitThreshold(int v);    // resource warning percent 0..100
int16_t LimitSpeech(int v,
                    int16_t fallback);  // speech volume, speed, pitch 0..9; below 0 gives fallback

// Reading at start-up, in the order the start-up calls them. Keys whose rules say so are
// written back at once.
void ReadEffectSettings(const std::string& ini, OptionsModel& o);
void ReadResourceThresholds(const std::string& ini, PresentationOptions& o);
void ReadDigitColours(const std::string& ini, PresentationOptions& o);
void ReadWindowSize(const std::string& ini, PresentationOptions& o);
void ReadExitFlags(const std::string& ini, PresentationOptions& o);
void ReadColours(const std::string& ini, PresentationOptions& o);
void ReadFont(const std::string& ini, PresentationOptions& o);
void ReadGameOptions(const std::string& ini, OptionsModel& o);  // Double Draw .. Steps
void ReadColorsWarning(const std::string& ini, PresentationOptions& o);
// All of the above in their order, for a whole file read at once (the start-up calls them one
// by one between its own steps).
OptionsModel ReadEverySetting(const std::string& ini);

// A colour key's text as a 32-bit value; nothing for text that is not a number. Decimal, or
// hexadecimal after "&H".
bool ParseColourValue(const std::string& text, int32_t* value);

void SaveOptions(const std::string& ini, const OptionsModel& o);
void SaveSize(const std::string& ini, const std::string& size);  // "" when no size is ticked
// Everything an exit writes, with one replacement of the file: Save Options when
// SaveOptionsOnExit is ticked, Save Size (`size`) when SaveSizeOnExit is, then Steps and the
// two flags. A kill during the exit leaves the file all old or all new.
void WriteExitSettings(const std::string& ini, const OptionsModel& o, const std::string& size);
void WriteColorsWarning(const std::string& ini, bool off);

// "-1" and "0".
inline std::string FlagText(bool on) { return on ? "-1" : "0"; }

}  // namespace tarvolin
