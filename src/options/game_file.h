// Saved games: the two-line record, and Load, Save and New Game as operations on the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/poker_machine.h"
#include "options/options_model.h"

namespace tarvolin {

struct GameRecord {
  // Line 1.
  int32_t Cash = 1000;
  int16_t Bet = 0;
  int16_t HandsPlayed = 0;
  int16_t GameId = 1;
  bool DoubleOrNothing = false;
  int16_t DoNOffers = 0;
  bool DoubleDraw = false;
  int16_t Option = 2;
  int16_t Volume = 5, Speed = 9, Pitch = 3;
  int16_t Cardback = 1;
  double Elapsed = 0;  // days
  int16_t HandsWon = 0, DoNPlayed = 0, DoNWon = 0;
  // Line 2.
  int32_t Background = kDarkGreen;
  int32_t Text = kSystemWindowText;
  int32_t PayoutTableText = kSystemWindowText;
  int16_t BetColour = 0, CashColour = 0, CreditsColour = 0;
  int16_t DelayFactor = 1, SizeFactor = 1, WipeNo = kRandomEveryDealFast;
  std::string Font = "Arial";
  bool Flip = false;
  std::string Size = "640X480";
  int16_t Steps = 200;
  bool JackpotOn = false;
  int32_t Jackpot = 4000;
};

// The file's text: two lines, each ending in CR LF.
std::string FormatGameFile(const GameRecord& r);

enum class GameFileStatus { kOk, kEmpty, kDamaged };

// Reads the whole record before anything is used, so a damaged file changes nothing.
// `error` receives the description for the "Load Game: " message.
GameFileStatus ParseGameFile(const std::string& text, GameRecord* record, std::string* error);

// The record of the running game with the presentation options and the current layout name.
GameRecord RecordOfGame(const PokerMachine& game, const OptionsModel& o, const std::string& size);

// Saves atomically: a failed save leaves the previous file as it was.
bool SaveGameFile(const std::string& path, const GameRecord& r, std::string* error);

// Reads the file; kEmpty for a file holding no values at all.
GameFileStatus LoadGameFile(const std::string& path, GameRecord* record, std::string* error);

// The part of the record the machine restores.
MachineRecord MachineRecordOf(const GameRecord& r);

// What loading does to the game itself (PokerMachine::Restore of the record's machine part).
// The presentation (size, colours, font, sound option) is the window's.
void ApplyRecordToGame(const GameRecord& r, PokerMachine& game);

// The presentation options a loaded record brings.
void ApplyRecordToOptions(const GameRecord& r, OptionsModel& o);

}  // namespace tarvolin
