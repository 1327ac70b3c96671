// Statistics, the playing-time clock, New Game and the game selection.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "core/poker_machine.h"

namespace tarvolin {

// Zero, negative and NaN times all show as 00:00:00, since the test is written as "not greater". A
// time of 1.5 days is 129600 seconds, which wraps to 43200 and shows as 12:00:00.
std::string FormatPlayingTime(double days) {
  if (!(days > 0)) days = 0;
  // The added microsecond keeps a whole second that came back from the division by 86400 slightly
  // short from being cut to the second before.
  const double seconds_of_day = std::fmod(days * 86400.0 + 1e-6, 86400.0);
  const long s = static_cast<long>(seconds_of_day);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return text;
}

void PokerMachine::ShowStatistics(StatsWording wording) {
  const char* w = wording == StatsWording::kDoubleOrNothings ? "    Double or Nothings Won: "
                                                             : "    DoubleDowns Won: ";
  table_.statistics = "Hands Won: " + std::to_string(stats_.HandsWon) + "/" +
                      std::to_string(stats_.HandsPlayed) + w + std::to_string(stats_.DoNWon) + "/" +
                      std::to_string(stats_.DoNPlayed) +
                      "    Time: " + FormatPlayingTime(stats_.Elapsed);
  Changed();
}

// Called on every bet, but only the first one after NewGame sets the start time; later calls
// change nothing.
void PokerMachine::StartGameClock() {
  if (stats_.ClockNotStarted == 1) {
    stats_.StartTime = host_.Now();
    table_.game_timer_enabled = true;
  }
  stats_.ClockNotStarted = 0;
}

// Sets the start time even if the clock is already running, so the time played so far must be in
// TimeCarried first, as Restore arranges.
void PokerMachine::RestartGameClock() {
  stats_.StartTime = host_.Now();
  stats_.ClockNotStarted = 0;
  table_.game_timer_enabled = true;
  Changed();
}

void PokerMachine::GameClockTick() {
  if (stats_.ClockNotStarted == 1) return;  // a tick still queued when the clock was stopped
  // Computed afresh from the start time rather than added up, so late or dropped ticks lose no
  // time. With 0.25 days carried and 43200 seconds since the start, the result is 0.75.
  stats_.Elapsed = (host_.Now() - stats_.StartTime) / 86400.0 + stats_.TimeCarried;
  ShowStatistics(StatsWording::kDoubleOrNothings);
}

// Puts money, counters, clock and jackpot back to their starting values and ends in ResetRound. It
// does not itself change the selected game or the options.
void PokerMachine::NewGame() {
  // 1.
  stats_.ClockNotStarted = 1;
  stats_.FirstReset = 1;
  stats_.Elapsed = 0;
  table_.game_timer_enabled = false;
  // 2.
  round_.DoubleOrNothingOffered = round_.DoubleOrNothingPick = round_.PreviewOnly = false;
  // A New Game chosen between a deal and its draw must not leave the abandoned round's draw
  // pending, or the next deal would wait for a second draw (start-up and Load clear it too).
  round_.SecondDrawPending = round_.NewDealPending = false;
  hand_.Cash = 1000;
  hand_.Credits = 0;
  round_.ReadyToDeal = true;
  table_.grid.highlight = false;
  // 3.
  stats_.HandsPlayed = stats_.HandsWon = stats_.DoNPlayed = stats_.DoNWon = stats_.DoNOffers = 0;
  round_.Win = 0;
  stats_.TimeCarried = 0;
  // Comes after the counters and Elapsed are zeroed, because the line is built from them.
  ShowStatistics(StatsWording::kDoubleOrNothings);
  // 4.
  hand_.Bet = 0;
  for (int p = 1; p <= kPositions; ++p) hand_.FaceDown[p] = true;
  table_.message.clear();
  // 5.
  round_.Jackpot = kJackpotStart;
  RewriteJackpotCell();
  // 6.
  TurnCardsDown();
  ResetRound();
}

void PokerMachine::FillPayoutGrid() {
  assert(IsValidGame(game_id_) && "the machine plays one of the eight games");
  const PayoutTable& t = GetPayoutTable(game_id_);
  // Counts the heading row too, so 9 hand rows give 10. The valid entries of Payout are 1 to
  // GridRows - 1.
  round_.GridRows = static_cast<int16_t>(t.rows + 1);
  for (int r = 1; r <= t.rows; ++r) round_.Payout[r] = t.row[r].per_dollar;
  table_.grid.cells = PayoutGridText(game_id_, round_.Jackpot);
}

void PokerMachine::BuildPayoutGrid() {
  FillPayoutGrid();
  Changed();
}

// Switches the rules, grid and deck together. An unknown game number falls back to kJacksOrBetter,
// which keeps the assertion in FillPayoutGrid true.
void PokerMachine::SelectGame(GameId n, bool speak) {
  if (!IsValidGame(n)) n = kJacksOrBetter;
  const GameInfo& info = GetGameInfo(n);
  // The deck size must be set before ShuffleDeck below, and game_id_ before BuildPayoutGrid, which
  // reads it.
  deck_.DeckSize = info.deck_size;
  game_id_ = n;
  table_.caption = std::string(info.window_caption);
  BuildPayoutGrid();
  ShuffleDeck();
  if (speak && options_->read_by_speech && !options_->sound_none) host_.Say(std::string(info.name));
  Changed();
}

// Cards, holds and a win still at stake are not recorded. Elapsed is the value of the last clock
// tick.
MachineRecord PokerMachine::Save() const {
  MachineRecord r;
  r.Cash = hand_.Cash;
  r.Bet = hand_.Bet;
  r.Game = game_id_;
  r.HandsPlayed = stats_.HandsPlayed;
  r.HandsWon = stats_.HandsWon;
  r.DoNPlayed = stats_.DoNPlayed;
  r.DoNWon = stats_.DoNWon;
  r.DoNOffers = stats_.DoNOffers;
  r.Elapsed = stats_.Elapsed;
  r.DoubleOrNothing = options_->double_or_nothing;
  r.DoubleDraw = options_->double_draw;
  r.Flip = options_->flip;
  r.WipeNo = options_->wipe_no;
  r.JackpotOn = options_->jackpot;
  r.Jackpot = round_.Jackpot;
  return r;
}

// Order matters here: options and jackpot go in first, then the game is set up from them, then the
// round is cleared and reset, and the clock starts last.
void PokerMachine::Restore(const MachineRecord& r) {
  hand_.Cash = r.Cash;
  hand_.Bet = r.Bet;
  stats_.HandsPlayed = r.HandsPlayed;
  options_->double_or_nothing = r.DoubleOrNothing;
  stats_.DoNOffers = r.DoNOffers;
  options_->double_draw = r.DoubleDraw;
  round_.DoubleDraw = r.DoubleDraw;
  // The saved time becomes the base to which GameClockTick adds. Elapsed gets it too, so the
  // figure is right before the first tick.
  stats_.TimeCarried = r.Elapsed;
  stats_.Elapsed = r.Elapsed;
  stats_.HandsWon = r.HandsWon;
  stats_.DoNPlayed = r.DoNPlayed;
  stats_.DoNWon = r.DoNWon;
  options_->flip = r.Flip;
  // A number from a file may be out of range; the clamp brings it to 0..kLastEffect.
  options_->wipe_no = static_cast<int16_t>(std::clamp<int>(r.WipeNo, 0, kLastEffect));
  // The progressive jackpot option and amount.
  SetJackpotOption(r.JackpotOn);
  // Set before SelectGame, whose grid text includes the jackpot.
  round_.Jackpot = r.Jackpot;
  // The saved game, without its spoken name.
  SelectGame(r.Game, /*speak=*/false);
  RewriteJackpotCell();
  // A loaded game goes on where it stood: the reset counts one more hand.
  round_.DoubleOrNothingOffered = round_.DoubleOrNothingPick = false;
  round_.Win = 0;
  stats_.FirstReset = 0;
  round_.ReadyToDeal = true;
  round_.SecondDrawPending = false;
  TurnCardsDown();
  ResetRound();
  RestartGameClock();
}

}  // namespace tarvolin
