// Bets, the evaluation that pays, counting the win into the cash, and the progressive jackpot.
#include <climits>
#include <cmath>

#include "core/poker_machine.h"

namespace tarvolin {

// Credits is only a copy of Win, so code that changes Win calls this to bring the displays into
// line.
void PokerMachine::ShowDigits() {
  hand_.Credits = round_.Win;
  table_.shown_bet = hand_.Bet;
  table_.shown_credits = hand_.Credits;
  table_.shown_cash = hand_.Cash;
  Changed();
}

void PokerMachine::SayUnlessSilent(const std::string& text) {
  if (!options_->sound_none) host_.Say(text);
}

void PokerMachine::SayHandName() {
  if (!options_->read_by_speech || !table_.grid.highlight) return;
  PayoutGridView& grid = table_.grid;
  grid.current_row = grid.row_from;
  grid.current_col = 0;
  Changed();
  // Guards the index, as the grid may have no such row.
  if (grid.row_from >= 0 && grid.row_from < static_cast<int>(grid.cells.size())) {
    SayUnlessSilent(grid.cells[grid.row_from][0]);
  }
}

// Names the hand as dealt without paying it: PreviewOnly makes EvaluateHand leave Win, the offer
// and the jackpot alone.
void PokerMachine::PreviewHand() {
  hand_.HandResult = AnalyseHand(
      {hand_.Cards[1], hand_.Cards[2], hand_.Cards[3], hand_.Cards[4], hand_.Cards[5]}, game_id_);
  round_.PreviewOnly = true;
  EvaluateHand();
  round_.PreviewOnly = false;
  SayHandName();
}

// Turns HandResult, which the caller must have set, into a win and a highlighted row. A hand that
// pays nothing leaves the highlight as it was, and SettleRound and SayHandName read it as a win,
// so it must be off beforehand.
void PokerMachine::EvaluateHand() {
  const std::optional<PayingHand> paying = PayingRow(game_id_, hand_.HandResult);
  PayoutGridView& grid = table_.grid;
  if (!paying) {
    if (!round_.PreviewOnly) {
      round_.Win = 0;
      round_.DoubleOrNothingOffered = false;
    }
    Changed();
    return;
  }
  const int row = paying->row;
  const bool royal_natural = hand_.HandResult == HAND_ROYAL_NATURAL;
  const bool royal = royal_natural || hand_.HandResult == HAND_ROYAL_WILD;
  const std::string event(paying->event);
  // 1. The amount won is highlighted at the end of a round, the hand's name in the preview.
  if (!round_.PreviewOnly) {
    // A bet of 3 on a row paying 6 per dollar wins 18. The bet is also the column number, since
    // column 0 holds the names.
    round_.Win = int32_t{hand_.Bet} * round_.Payout[row];
    grid.col_from = grid.col_to = hand_.Bet;
    // Royals are left out because their sound is played further down; otherwise it would sound
    // twice.
    if (!royal) host_.PlayEventSound(event);
  } else {
    grid.col_from = grid.col_to = 0;
  }
  // 2.
  grid.highlight = true;
  grid.row_from = grid.row_to = row;
  Changed();
  // 3. and 4. The royal flushes announce themselves in the preview too.
  if (royal_natural && !round_.PreviewOnly)
    round_.Win = hand_.Bet == 5 ? round_.Jackpot : int32_t{hand_.Bet} * round_.Payout[1];
  if (royal) host_.PlayEventSound(event);
  if (royal_natural && !round_.PreviewOnly) {
    host_.JackpotFanfare();
    // Only after Win has taken the jackpot; resetting earlier would pay the starting amount.
    round_.Jackpot = kJackpotStart;
    RewriteJackpotCell();
  }
}

void PokerMachine::BetOne() {
  StartGameClock();
  if (hand_.Cash > 0 && hand_.Bet < round_.MaxBet) {
    ++hand_.Bet;
    --hand_.Cash;
    ShowBet();
  }
}

// Raises the bet to the maximum and charges only the difference: cash 100 with 2 already bet
// becomes 100 - 5 + 2 = 97. The cash must cover the full maximum, or nothing changes.
void PokerMachine::BetMax() {
  StartGameClock();
  if (hand_.Cash >= round_.MaxBet && hand_.Bet < round_.MaxBet) {
    hand_.Cash = hand_.Cash - round_.MaxBet + hand_.Bet;
    hand_.Bet = round_.MaxBet;
    ShowBet();
  }
}

void PokerMachine::ShowBet() {
  // The bet's column of the grid is highlighted over every hand row.
  table_.grid.highlight = true;
  table_.grid.col_from = table_.grid.col_to = hand_.Bet;
  table_.grid.row_from = 1;
  table_.grid.row_to = round_.GridRows - 1;
  ShowDigits();
  // Deal opens only while no card has been dealt since the reset.
  if (hand_.Bet > 0 && hand_.LastPos == 0) table_.deal_enabled = true;
  Changed();
}

void PokerMachine::SettleRound() {
  // 1.-3.
  hand_.HandResult = AnalyseHand(
      {hand_.Cards[1], hand_.Cards[2], hand_.Cards[3], hand_.Cards[4], hand_.Cards[5]}, game_id_);
  // Set before EvaluateHand, which withdraws the offer again when the hand pays nothing.
  if (options_->double_or_nothing) round_.DoubleOrNothingOffered = true;
  round_.PreviewOnly = false;
  EvaluateHand();
  // 4.
  if (options_->read_by_speech && table_.grid.highlight) {
    host_.Delay(0.25);
    SayHandName();
  }
  // 5. The win stays at stake.
  if (round_.DoubleOrNothingOffered) {
    // The round stays open here; TakeWin or PickCard later counts the win and resets.
    OfferDoubleOrNothing();
    return;
  }
  // 6.
  table_.message_visible = true;
  table_.message = table_.grid.highlight ? "You Win!" : "You Lose!";
  Changed();
  // 7.
  if (options_->read_by_speech) {
    host_.Delay(0.25);
    SayUnlessSilent(table_.message);
  }
  // 8.
  CountWinToCash();
  ResetRound();
  // 9.
  if (hand_.Cash <= 0) {
    host_.ShowBrokeDialog();
    NewGame();
  }
}

void PokerMachine::CountWinStep(int32_t remaining) {
  if (!host_.Hurry()) host_.Delay(remaining >= 100 ? 0.01 : 0.1);
  ShowDigits();
}

// Moves Win to Cash a dollar at a time, so the two displays run against each other. With no win it
// returns before touching the controls or HandsWon.
void PokerMachine::CountWinToCash() {
  if (round_.Win <= 0) return;
  SetPlayControls(false);
  for (int32_t n = round_.Win; n > 0; --n) {
    if (host_.Hurry()) {
      // The window is closing: the rest goes over at once.
      hand_.Cash =
          static_cast<int32_t>(std::min<int64_t>(int64_t{hand_.Cash} + round_.Win, INT32_MAX));
      round_.Win = 0;
      ShowDigits();
      break;
    }
    --round_.Win;
    // At the 32-bit limit the cash stays put while the win still runs down to 0.
    if (hand_.Cash < INT32_MAX) ++hand_.Cash;
    CountWinStep(round_.Win);
  }
  CountUp(stats_.HandsWon);
  SetPlayControls(true);
}

void PokerMachine::SetPlayControls(bool enabled) {
  for (int p = 1; p <= kPositions; ++p) {
    table_.pos[p].hold_enabled = enabled;
    table_.pos[p].card_takes_clicks = enabled;
  }
  table_.hold_all_enabled = table_.discard_all_enabled = enabled;
  table_.deal_enabled = enabled;
  table_.bet_max_enabled = table_.bet_more_enabled = enabled;
  Changed();
}

// Gives 1000 to 65001 milliseconds. A draw of 0.5 makes 33000.5, which rounds to 33000.
int PokerMachine::NextJackpotInterval() {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<int>(std::nearbyint(64001.0 * random_.Uniform() + 1000.0));
}

void PokerMachine::SetJackpotOption(bool on) {
  options_->jackpot = on;
  table_.jackpot_timer_enabled = on;
  table_.jackpot_label_visible = on;
  if (on) table_.jackpot_interval_ms = NextJackpotInterval();
  Changed();
}

// Either way the amount returns to its start, which is why Restore uses SetJackpotOption instead.
void PokerMachine::ToggleJackpot() {
  SetJackpotOption(!options_->jackpot);
  round_.Jackpot = kJackpotStart;
  RewriteJackpotCell();
}

// Adds one dollar and draws a new random wait, so the jackpot grows at an uneven pace.
void PokerMachine::JackpotTick() {
  if (round_.Jackpot < INT32_MAX) ++round_.Jackpot;
  RewriteJackpotCell();
  table_.jackpot_interval_ms = NextJackpotInterval();
  Changed();
}

void PokerMachine::RewriteJackpotCell() {
  // The grid is empty until a game has filled it, so the cell is written only if its row exists.
  if (table_.grid.cells.size() > 1) table_.grid.cells[1][5] = JackpotCellText(round_.Jackpot);
  Changed();
}

}  // namespace tarvolin
