// The game itself: one machine holding the cards, money and counters, and the procedures of a
// round.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/card.h"
#include "core/deck.h"
#include "core/game_host.h"
#include "core/games.h"
#include "core/hand_rank.h"
#include "core/payout_table.h"
#include "core/random.h"
#include "core/table_state.h"

namespace tarvolin {

struct HandState {
  int16_t Bet = 0;
  int32_t Cash = 1000;
  int32_t Credits = 0;
  int16_t LastPos = 0;  // position dealt last; 0 = none since the reset
  HandRank HandResult = HAND_NONE;
  std::array<int16_t, kPositions + 1> Held{};    // 1..5
  std::array<CardCode, kPositions + 1> Cards{};  // 1..5
  std::array<bool, kPositions + 1> FaceDown{true, true, true, true, true, true};
};

struct Statistics {
  int16_t HandsPlayed = 0, HandsWon = 0, DoNPlayed = 0, DoNWon = 0;
  int16_t DoNOffers = 0;
  double Elapsed = 0;      // days
  double StartTime = 0;    // host clock, seconds
  double TimeCarried = 0;  // days, brought in by a loaded game
  int16_t ClockNotStarted = 1;
  int16_t FirstReset = 1;
};

// One more on a 16-bit counter, which stops at its largest value rather than turning negative
// (game files keep the counters in 16 bits).
inline void CountUp(int16_t& counter) {
  if (counter < INT16_MAX) ++counter;
}

// The money and flags of the round in play.
struct RoundState {
  int32_t Win = 0;
  int32_t Jackpot = kJackpotStart;
  std::array<int16_t, kMaxPayoutRows + 1> Payout{};
  int16_t GridRows = 10;
  int16_t MinBet = 1, MaxBet = 5;
  bool ReadyToDeal = true;
  bool DoubleDraw = false;
  bool SecondDrawPending = false;
  bool NewDealPending = false;
  bool PreviewOnly = false;
  bool DoubleOrNothingOffered = false;
  bool DoubleOrNothingPick = false;
};

// What a saved game holds of the machine: the money, the counters, the game, and the options
// a game file carries.
struct MachineRecord {
  int32_t Cash = 1000;
  int16_t Bet = 0;
  GameId Game = kJacksOrBetter;
  int16_t HandsPlayed = 0, HandsWon = 0, DoNPlayed = 0, DoNWon = 0, DoNOffers = 0;
  double Elapsed = 0;  // days
  bool DoubleOrNothing = false;
  bool DoubleDraw = false;
  bool Flip = false;
  int16_t WipeNo = kRandomEveryDealFast;
  bool JackpotOn = false;
  int32_t Jackpot = kJackpotStart;
};

// The two wordings of the statistics line.
enum class StatsWording { kDoubleOrNothings, kDoubleDowns };

// "hh:nn:ss" of a time in days; the hours wrap after a day.
std::string FormatPlayingTime(double days);

class PokerMachine {
 public:
  PokerMachine(GameHost& host, Random random = Random());
  // The machine may read options it does not own: it is neither copied nor moved.
  PokerMachine(const PokerMachine&) = delete;
  PokerMachine& operator=(const PokerMachine&) = delete;

  // --- The deck and the deal/draw cycle.
  void ShuffleDeck();
  CardCode NextCard();
  void DealOrDraw();
  void DealCard(int pos);
  void ShowCard(int pos);
  void TurnCardsDown();
  void ToggleHold(int i);
  void HoldAll();
  void DiscardAll();
  void ResetRound();

  // --- Input from the window; each acts only when its control is enabled.
  void ClickHoldButton(int i);
  void ClickCard(int i);  // pic2 (i), and Lbl_Wild (i)
  void ClickDeal();
  void ClickHoldAll();
  void ClickDiscardAll();
  void ClickBetMore();
  void ClickBetMax();
  // The main window's key table; returns whether the key belongs to it.
  bool KeyPress(char key);

  // --- Evaluation and payment.
  void PreviewHand();
  void EvaluateHand();
  void BetOne();
  void BetMax();
  void SettleRound();
  void CountWinToCash();
  void SetPlayControls(bool enabled);
  void ToggleJackpot();
  void SetJackpotOption(bool on);  // as ToggleJackpot to the given state, without the reset
  void JackpotTick();
  int NextJackpotInterval();
  void RewriteJackpotCell();

  // --- Double or Nothing.
  void OfferDoubleOrNothing();
  void StartDoubleOrNothing();  // "YES"
  void TakeWin();               // "NO"
  void PickCard(int i);

  // --- Statistics and New Game.
  void ShowStatistics(StatsWording wording);
  void StartGameClock();
  // Starts the clock now, carrying the playing time a loaded game brought.
  void RestartGameClock();
  void GameClockTick();
  void NewGame();

  // --- Game selection: steps 1..6, then the spoken name when `speak`.
  void SelectGame(GameId n, bool speak = true);
  void BuildPayoutGrid();

  // Copies the win to the credits and redraws the three LED displays.
  void ShowDigits();

  // --- Save and restore: what a game file holds of the machine.
  MachineRecord Save() const;
  // Goes on with a saved game: its money, counters, options and jackpot, the game set up
  // without its spoken name, one more hand counted by the reset, and the clock restarted.
  void Restore(const MachineRecord& r);

  // Double Draw's own flag, which the menu command flips beside its check mark.
  void ToggleDoubleDraw() { round_.DoubleDraw = !round_.DoubleDraw; }
  void SetDoubleDraw(bool on) { round_.DoubleDraw = on; }

  // The options the game reads: its own until the window hands it the program's options,
  // which then stay the one copy (the machine writes back only the jackpot option).
  void UseOptions(GameOptions& options) { options_ = &options; }
  GameOptions& options() { return *options_; }
  const GameOptions& options() const { return *options_; }

  // A uniform number in [0, 1) from the game's random source, shared with the tunes and the
  // effects so that one seed repeats a whole session.
  double Uniform() { return random_.Uniform(); }

  // The state, for drawing; only the machine's operations change it.
  const HandState& hand() const { return hand_; }
  const Deck& deck() const { return deck_; }
  const Statistics& stats() const { return stats_; }
  const TableState& table() const { return table_; }
  const RoundState& round() const { return round_; }
  GameId game_id() const { return game_id_; }

 private:
  void Changed() { host_.StateChanged(); }
  void FillPayoutGrid();  // Payout, GridRows and the grid text of the current game
  void ShowBet();         // what a raised bet shows: its grid column, the digits, Deal
  void SayUnlessSilent(const std::string& text);
  void SayHandName();
  void CountWinStep(int32_t step);
  static int ComparisonRank(CardCode code);

  GameHost& host_;
  HandState hand_;
  Deck deck_;
  Random random_;
  Statistics stats_;
  TableState table_;
  GameOptions own_options_;
  GameOptions* options_ = &own_options_;
  GameId game_id_ = kJacksOrBetter;
  RoundState round_;

  // Tests stack the deck and set the money as a dealer rigging a table would.
  friend class PokerMachineTestAccess;
};

}  // namespace tarvolin
