// Bets, the evaluation that pays, counting the win into the cash, and the progressive jackpot.
#include <climits>
#include <cmath>

#include "core/poker_machine.h"

namespace tarvolin {

void PokerMachine::ShowDigits() {
  hand.Credits = Win;
  table.shown_bet = hand.Bet;
  table.shown_credits = hand.Credits;
  table.shown_cash = hand.Cash;
  Changed();
}

void PokerMachine::SayUnlessSilent(const std::string& text) {
  if (!options.sound_none) host_.Say(text);
}

void PokerMachine::SayHandName() {
  if (!options.read_by_speech || !table.grid.highlight) return;
  PayoutGridView& grid = table.grid;
  grid.current_row = grid.row_from;
  grid.current_col = 0;
  Changed();
  if (grid.row_from >= 0 && grid.row_from < static_cast<int>(grid.cells.size())) {
    SayUnlessSilent(grid.cells[grid.row_from][0]);
  }
}

void PokerMachine::PreviewHand() {
  hand.HandResult = AnalyseHand({hand.Cards[1], hand.Cards[2], hand.Cards[3], hand.Cards[4],
                                 hand.Cards[5]},
                                game_id);
  PreviewOnly = true;
  EvaluateHand();
  PreviewOnly = false;
  SayHandName();
}

void PokerMachine::EvaluateHand() {
  const std::optional<PayingHand> paying = PayingRow(game_id, hand.HandResult);
  PayoutGridView& grid = table.grid;
  if (!paying) {
    if (!PreviewOnly) {
      Win = 0;
      DoubleOrNothingOffered = false;
    }
    Changed();
    return;
  }
  const int row = paying->row;
  const bool royal_natural = hand.HandResult == HAND_ROYAL_NATURAL;
  const bool royal = royal_natural || hand.HandResult == HAND_ROYAL_WILD;
  const std::string event(paying->event);
  // 1. The amount won is highlighted at the end of a round, the hand's name in the preview.
  if (!PreviewOnly) {
    Win = int32_t{hand.Bet} * Payout[row];
    grid.col_from = grid.col_to = hand.Bet;
    if (!royal) host_.PlayEventSound(event);
  } else {
    grid.col_from = grid.col_to = 0;
  }
  // 2.
  grid.highlight = true;
  grid.row_from = grid.row_to = row;
  Changed();
  // 3. and 4. The royal flushes announce themselves in the preview too.
  if (royal_natural && !PreviewOnly) Win = hand.Bet == 5 ? Jackpot : int32_t{hand.Bet} * Payout[1];
  if (royal) host_.PlayEventSound(event);
  if (royal_natural && !PreviewOnly) {
    host_.JackpotFanfare();
    Jackpot = kJackpotStart;
    RewriteJackpotCell();
  }
}

void PokerMachine::BetOne() {
  StartGameClock();
  if (hand.Cash > 0 && hand.Bet < MaxBet) {
    ++hand.Bet;
    --hand.Cash;
    table.grid.highlight = true;
    table.grid.col_from = table.grid.col_to = hand.Bet;
    table.grid.row_from = 1;
    table.grid.row_to = GridRows - 1;
    ShowDigits();
    if (hand.Bet > 0 && hand.LastPos == 0) table.deal_enabled = true;
    Changed();
  }
}

void PokerMachine::BetMax() {
  StartGameClock();
  if (hand.Cash >= MaxBet && hand.Bet < MaxBet) {
    hand.Cash = hand.Cash - MaxBet + hand.Bet;
    hand.Bet = MaxBet;
    table.grid.highlight = true;
    table.grid.col_from = table.grid.col_to = hand.Bet;
    table.grid.row_from = 1;
    table.grid.row_to = GridRows - 1;
    ShowDigits();
    if (hand.Bet > 0 && hand.LastPos == 0) table.deal_enabled = true;
    Changed();
  }
}

void PokerMachine::SettleRound() {
  // 1.-3.
  hand.HandResult = AnalyseHand({hand.Cards[1], hand.Cards[2], hand.Cards[3], hand.Cards[4],
                                 hand.Cards[5]},
                                game_id);
  if (options.double_or_nothing) DoubleOrNothingOffered = true;
  PreviewOnly = false;
  EvaluateHand();
  // 4.
  if (options.read_by_speech && table.grid.highlight) {
    host_.Delay(0.25);
    SayHandName();
  }
  // 5. The win stays at stake.
  if (DoubleOrNothingOffered) {
    OfferDoubleOrNothing();
    return;
  }
  // 6.
  table.message_visible = true;
  table.message = table.grid.highlight ? "You Win!" : "You Lose!";
  Changed();
  // 7.
  if (options.read_by_speech) {
    host_.Delay(0.25);
    SayUnlessSilent(table.message);
  }
  // 8.
  CountWinToCash();
  ResetRound();
  // 9.
  if (hand.Cash <= 0) {
    host_.ShowBrokeDialog();
    NewGame();
  }
}

void PokerMachine::CountWinStep(int32_t remaining) {
  if (!host_.Hurry()) host_.Delay(remaining >= 100 ? 0.01 : 0.1);
  ShowDigits();
}

void PokerMachine::CountWinToCash() {
  if (Win <= 0) return;
  SetPlayControls(false);
  for (int32_t n = Win; n > 0; --n) {
    if (host_.Hurry()) {
      // The window is closing: the rest goes over at once.
      hand.Cash = static_cast<int32_t>(std::min<int64_t>(int64_t{hand.Cash} + Win, INT32_MAX));
      Win = 0;
      ShowDigits();
      break;
    }
    --Win;
    if (hand.Cash < INT32_MAX) ++hand.Cash;
    CountWinStep(Win);
  }
  CountUp(stats.HandsWon);
  SetPlayControls(true);
}

void PokerMachine::SetPlayControls(bool enabled) {
  for (int p = 1; p <= kPositions; ++p) {
    table.pos[p].hold_enabled = enabled;
    table.pos[p].card_takes_clicks = enabled;
  }
  table.hold_all_enabled = table.discard_all_enabled = enabled;
  table.deal_enabled = enabled;
  table.bet_max_enabled = table.bet_more_enabled = enabled;
  Changed();
}

int PokerMachine::NextJackpotInterval() {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<int>(std::nearbyint(64001.0 * random.Uniform() + 1000.0));
}

void PokerMachine::SetJackpotOption(bool on) {
  options.jackpot = on;
  table.jackpot_timer_enabled = on;
  table.jackpot_label_visible = on;
  if (on) table.jackpot_interval_ms = NextJackpotInterval();
  Changed();
}

void PokerMachine::ToggleJackpot() {
  SetJackpotOption(!options.jackpot);
  Jackpot = kJackpotStart;
  RewriteJackpotCell();
}

void PokerMachine::JackpotTick() {
  if (Jackpot < INT32_MAX) ++Jackpot;
  RewriteJackpotCell();
  table.jackpot_interval_ms = NextJackpotInterval();
  Changed();
}

void PokerMachine::RewriteJackpotCell() {
  if (table.grid.cells.size() > 1) table.grid.cells[1][5] = JackpotCellText(Jackpot);
  Changed();
}

}  // namespace tarvolin
