// The player's options, kept once. The menus show them (each checkable item is bound to its
// field), the game reads `game`, the sound side keeps its switches and reading choice here, and
// the settings file and game files are conversions to and from this model.
#pragma once

#include "core/table_state.h"
#include "options/settings.h"
#include "options/strategy_settings.h"
#include "sound/event_sounds.h"
#include "sound/speech_menu.h"

namespace tarvolin {

struct OptionsModel : PresentationOptions {
  // Double or Nothing, Double Draw's check mark, Flip, Progressive Jackpot, the smallest layout
  // and the effect number: the machine reads (and for the jackpot writes) these in place.
  GameOptions game;
  SoundSwitches sound;        // None's tick and the event-sound switches
  ReadingMenu reading;        // the card-reading items and the stored reading choice ("Option")
  StrategySwitches strategy;  // the strategy advisor's items, kept in their own section

  // The game's view of the sound: None's tick and the reading ticks, and the switches' copy of
  // the reading choice. Called after each change of `sound` or `reading`.
  void ShareSoundWithGame();
};

}  // namespace tarvolin
