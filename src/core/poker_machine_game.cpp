// Statistics, the playing-time clock, New Game and the game selection.
#include <cmath>
#include <cstdio>

#include "core/poker_machine.h"

namespace tarvolin {

std::string FormatPlayingTime(double days) {
  if (!(days > 0)) days = 0;
  const double seconds_of_day = std::fmod(days * 86400.0 + 1e-6, 86400.0);
  const long s = static_cast<long>(seconds_of_day);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return text;
}

void PokerMachine::ShowStatistics(StatsWording wording) {
  const char* w = wording == StatsWording::kDoubleOrNothings ? "    Double or Nothings Won: "
                                                             : "    DoubleDowns Won: ";
  table.statistics = "Hands Won: " + std::to_string(stats.HandsWon) + "/" +
                     std::to_string(stats.HandsPlayed) + w + std::to_string(stats.DoNWon) + "/" +
                     std::to_string(stats.DoNPlayed) + "    Time: " +
                     FormatPlayingTime(stats.Elapsed);
  Changed();
}

void PokerMachine::StartGameClock() {
  if (stats.ClockNotStarted == 1) {
    stats.StartTime = host_.Now();
    table.game_timer_enabled = true;
  }
  stats.ClockNotStarted = 0;
}

void PokerMachine::RestartGameClock() {
  stats.StartTime = host_.Now();
  stats.ClockNotStarted = 0;
  table.game_timer_enabled = true;
  Changed();
}

void PokerMachine::GameClockTick() {
  if (stats.ClockNotStarted == 1) return;  // a tick still queued when the clock was stopped
  stats.Elapsed = (host_.Now() - stats.StartTime) / 86400.0 + stats.TimeCarried;
  ShowStatistics(StatsWording::kDoubleOrNothings);
}

void PokerMachine::NewGame() {
  // 1.
  stats.ClockNotStarted = 1;
  stats.FirstReset = 1;
  stats.Elapsed = 0;
  table.game_timer_enabled = false;
  // 2.
  DoubleOrNothingOffered = DoubleOrNothingPick = PreviewOnly = false;
  // A New Game chosen between a deal and its draw must not leave the abandoned round's draw
  // pending, or the next deal would wait for a second draw (start-up and Load clear it too).
  SecondDrawPending = NewDealPending = false;
  hand.Cash = 1000;
  hand.Credits = 0;
  ReadyToDeal = true;
  table.grid.highlight = false;
  // 3.
  stats.HandsPlayed = stats.HandsWon = stats.DoNPlayed = stats.DoNWon = stats.DoNOffers = 0;
  Win = 0;
  stats.TimeCarried = 0;
  ShowStatistics(StatsWording::kDoubleOrNothings);
  // 4.
  hand.Bet = 0;
  for (int p = 1; p <= kPositions; ++p) hand.FaceDown[p] = true;
  table.message.clear();
  // 5.
  Jackpot = kJackpotStart;
  RewriteJackpotCell();
  // 6.
  TurnCardsDown();
  ResetRound();
}

void PokerMachine::FillPayoutGrid() {
  const PayoutTable& t = GetPayoutTable(game_id);
  GridRows = static_cast<int16_t>(t.rows + 1);
  for (int r = 1; r <= t.rows; ++r) Payout[r] = t.row[r].per_dollar;
  table.grid.cells = PayoutGridText(game_id, Jackpot);
}

void PokerMachine::BuildPayoutGrid() {
  FillPayoutGrid();
  Changed();
}

void PokerMachine::SelectGame(GameId n, bool speak) {
  if (!IsValidGame(n)) n = kJacksOrBetter;
  const GameInfo& info = GetGameInfo(n);
  deck.DeckSize = info.deck_size;
  game_id = n;
  table.caption = std::string(info.window_caption);
  BuildPayoutGrid();
  ShuffleDeck();
  if (speak && options.read_by_speech && !options.sound_none) host_.Say(std::string(info.name));
  Changed();
}

}  // namespace tarvolin
