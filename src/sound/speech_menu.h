// The Sound menu's card-reading items and the stored "Option": the state the window draws.
#pragma once

#include <string>

#include "platform/speech_engine.h"

namespace tarvolin {

struct MenuItemState {
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

// "Option": 1 None ticked, 2 none of the three, 3 reading by speech, 4 reading by wave files.
inline constexpr int kOptionNone = 1;
inline constexpr int kOptionNoReading = 2;
inline constexpr int kOptionSpeech = 3;
inline constexpr int kOptionWaves = 4;

struct ReadingMenu {
  MenuItemState waves;     // mnu_Waves "Read Cards using Wave Files"
  MenuItemState monolog;   // mnu_Monolog "Read Cards using Monologue"
  MenuItemState settings;  // mnuMonologueSettings "Monologue &Settings..."
  bool speech_flag = false;
  bool wave_flag = false;
  int option = kOptionNoReading;

  // Cards are read (0.25 s after each is painted) when either reading item is ticked.
  bool ReadingOn() const { return waves.checked || monolog.checked; }
  friend bool operator==(const ReadingMenu&, const ReadingMenu&) = default;
};

// The two reading items exclude each other. Ticking one chooses its reading; unticking it
// leaves the flags as they were and stores 2.
void ClickMonolog(ReadingMenu& m);
void ClickWaves(ReadingMenu& m);

// The part of a click on None that concerns these items; `ticked` is None's new tick.
void ApplyNoneTick(ReadingMenu& m, bool ticked);

// At start-up, a stored Option of 3 or 4 acts as a click on its (unticked) reading item;
// the other values are not this menu's business.
void ApplyStoredReadingOption(ReadingMenu& m, int option);

// Start-up, once the devices are known. Without a wave output device both reading items go
// and the Option becomes 1 (nothing is ticked for it); without a speech engine the Monologue
// items go.
void ApplyReadingDevices(ReadingMenu& m, bool has_wave_device, int engine_kind);

// The end of start-up: a stored speech reading without an engine becomes wave-file reading,
// both for the file (Option 4) and, if the machine can play waves, for this run.
void FinishReadingStartUp(ReadingMenu& m, int engine_kind);

}  // namespace tarvolin
