// Double or Nothing: the offer, "YES", "NO" and the pick against the dealer's card.
#include <cassert>
#include <climits>

#include "core/poker_machine.h"

namespace tarvolin {

// Works on the remainder alone, so codes 1 and 14 both give 14, code 13 gives 13 and code 2 gives
// 2. Equal results are a tie in PickCard.
int PokerMachine::ComparisonRank(CardCode code) {
  // Suits are ignored and no card is wild: the ace is high, the deuce low.
  int r = code % 13;
  if (r == 0) return 13;
  if (r == 1) return 14;
  return r;
}

// Puts the current win at stake and leaves only YES and NO enabled. It runs after a paying hand
// and again after each won or tied pick, so it has to undo whatever the previous round or pick
// left on the table.
void PokerMachine::OfferDoubleOrNothing() {
  // 1.
  random_.ReseedFromClock();
  hand_.LastPos = 0;
  for (int p = 1; p <= kPositions; ++p) {
    PositionView& view = table_.pos[p];
    view.bevel_inset = false;
    hand_.Held[p] = 0;
    view.hold_caption = "Hold";
    view.hold_enabled = false;
    view.card_takes_clicks = false;
  }
  table_.message.clear();
  table_.hold_all_enabled = table_.discard_all_enabled = false;
  ShowDigits();
  table_.bet_more_enabled = table_.bet_max_enabled = table_.deal_enabled = false;
  CountUp(stats_.DoNOffers);
  // The dealer's card and the four to pick from are drawn from this fresh shuffle, not from what
  // the hand left in the deck.
  ShuffleDeck();
  // 2. The double is capped where the 32-bit amount ends.
  const int64_t doubled = std::min<int64_t>(int64_t{round_.Win} * 2, INT32_MAX);
  table_.message = "Double or Nothing from " + std::to_string(round_.Win) + " to " +
                   std::to_string(doubled) + ". Yes or No?";
  table_.message_visible = true;
  // 3.
  for (int p : {1, 3, 5}) table_.pos[p].hold_visible = false;
  table_.pos[2].hold_caption = "YES";
  table_.pos[4].hold_caption = "NO";
  table_.hold_all_visible = table_.discard_all_visible = false;
  Changed();
  // 4.
  if (options_->read_by_speech) {
    host_.Delay(0.5);
    SayUnlessSilent(table_.message);
  }
  // 5.
  table_.pos[2].hold_enabled = table_.pos[4].hold_enabled = true;
  Changed();
}

// Ends the round with the win as it stands. CountWinToCash needs Win intact and ResetRound starts
// the next hand, so the two must keep this order.
void PokerMachine::TakeWin() {
  host_.PlayEventSound("You win");
  table_.message = "You Win!";
  table_.message_visible = true;
  Changed();
  host_.Delay(0.5);
  if (options_->read_by_speech) SayUnlessSilent(table_.message);
  CountWinToCash();
  table_.message.clear();
  ResetRound();
}

// Deals five cards face down, then shows position 1 as the dealer's and opens positions 2 to 5 for
// the pick. Win is not touched here; PickCard settles it.
void PokerMachine::StartDoubleOrNothing() {
  // 1.
  round_.DoubleOrNothingPick = true;
  CountUp(stats_.DoNPlayed);
  // 2. Jokers never take part.
  for (int p = 1; p <= kPositions; ++p) {
    CardCode c = NextCard();
    // Redraws while the code is kJoker1 or above; the guard ends the loop after 60 redraws.
    for (int guard = 0; c >= kJoker1 && guard < 60; ++guard) c = NextCard();
    hand_.Cards[p] = c;
    host_.ShowCardBack(p);
    hand_.FaceDown[p] = true;
    PositionView& view = table_.pos[p];
    view.wild_label.clear();
    if (p == 1) {
      view.hold_visible = false;
      table_.hold_all_visible = table_.discard_all_visible = false;
    } else {
      view.hold_caption = "Pick Me!";
      view.hold_enabled = false;
      view.card_takes_clicks = false;
      view.hold_visible = true;
    }
  }
  Changed();
  // 3.
  host_.Delay(0.5);
  // 4. The every-deal random modes draw a new effect for the dealer's card.
  assert(options_->wipe_no >= 0 && options_->wipe_no <= kLastEffect && "effects are 0..63");
  // The flag is raised for this one ShowCard and cleared right after it, so it does not carry over
  // to the card the player picks.
  if (IsRandomEveryDeal(options_->wipe_no)) round_.NewDealPending = true;
  ShowCard(1);
  round_.NewDealPending = false;
  // 5.
  host_.Delay(0.25);
  if (options_->read_by_speech || options_->read_by_waves) host_.ReadCardAloud(hand_.Cards[1]);
  // 6.
  for (int p = 2; p <= kPositions; ++p) {
    table_.pos[p].hold_enabled = true;
    table_.pos[p].card_takes_clicks = true;
  }
  Changed();
}

// Compares the picked card with the dealer's and moves Win accordingly: from 20, a higher card
// makes it 40, a lower one 0 and an equal one leaves 20. A win or tie leads to a new offer; a loss
// ends the round.
void PokerMachine::PickCard(int i) {
  if (i < 2 || i > kPositions || !round_.DoubleOrNothingPick) return;
  if (!table_.pos[i].hold_enabled && !table_.pos[i].card_takes_clicks) return;
  // 1.
  for (int p = 1; p <= kPositions; ++p) {
    // Closes every position before the first delay, so a second click on any card fails the test
    // above.
    table_.pos[p].card_takes_clicks = false;
    table_.pos[p].hold_enabled = false;
  }
  // 2.
  table_.pos[i].bevel_inset = true;
  Changed();
  ShowCard(i);
  if (options_->read_by_speech || options_->read_by_waves) {
    host_.Delay(0.25);
    host_.ReadCardAloud(hand_.Cards[i]);
  }
  // 3.
  const int d = ComparisonRank(hand_.Cards[1]);
  const int picked = ComparisonRank(hand_.Cards[i]);
  // 4. and 5.
  table_.message_visible = true;
  const bool won = d < picked;
  const bool lost = d > picked;
  if (lost) {
    table_.message = "You Lose!";
    Changed();
    host_.PlayEventSound("You Lose");
    SetPlayControls(false);
    // Counts down a dollar at a time so the display runs with it; when the host asks to hurry, the
    // rest is dropped in one step.
    while (round_.Win > 0) {
      if (host_.Hurry()) {
        round_.Win = 0;
        ShowDigits();
        break;
      }
      --round_.Win;
      CountWinStep(round_.Win);
    }
  } else if (won) {
    table_.message = "You Win!";
    CountUp(stats_.DoNWon);
    Changed();
    SetPlayControls(false);
    // Worked out before the loop, because Win itself grows in it. The cap keeps the increment from
    // overflowing.
    const int32_t target =
        static_cast<int32_t>(std::min<int64_t>(int64_t{round_.Win} * 2, INT32_MAX));
    while (round_.Win < target) {
      if (host_.Hurry()) {
        round_.Win = target;
        ShowDigits();
        break;
      }
      ++round_.Win;
      CountWinStep(round_.Win);
    }
  } else {
    table_.message = "You Tie!";
    Changed();
  }
  // 6.
  host_.Delay(0.5);
  for (int p = 2; p <= kPositions; ++p) {
    // The picked card is already face up; the others are shown so the player sees what was missed.
    if (p == i) continue;
    ShowCard(p);
    host_.Delay(0.5);
  }
  // 7.
  if (options_->read_by_speech) SayUnlessSilent(table_.message);
  // 8.
  SetPlayControls(true);
  // Cleared before the next offer; until YES sets it again, PickCard ignores clicks.
  round_.DoubleOrNothingPick = false;
  // 9. No broke check follows a lost pick.
  if (!lost) {
    round_.DoubleOrNothingOffered = true;
    OfferDoubleOrNothing();
  } else {
    round_.DoubleOrNothingOffered = false;
    // Win is 0 by now, so this returns at once and the hand is not counted as won.
    CountWinToCash();
    ResetRound();
  }
}

}  // namespace tarvolin
