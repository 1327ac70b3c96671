// Double or Nothing: the offer, "YES", "NO" and the pick against the dealer's card.
#include <climits>

#include "core/poker_machine.h"

namespace tarvolin {

int PokerMachine::ComparisonRank(CardCode code) {
  // Suits are ignored and no card is wild: the ace is high, the deuce low.
  int r = code % 13;
  if (r == 0) return 13;
  if (r == 1) return 14;
  return r;
}

void PokerMachine::OfferDoubleOrNothing() {
  // 1.
  random.ReseedFromClock();
  hand.LastPos = 0;
  for (int p = 1; p <= kPositions; ++p) {
    PositionView& view = table.pos[p];
    view.bevel_inset = false;
    hand.Held[p] = 0;
    view.hold_caption = "Hold";
    view.hold_enabled = false;
    view.card_takes_clicks = false;
  }
  table.message.clear();
  table.hold_all_enabled = table.discard_all_enabled = false;
  ShowDigits();
  table.bet_more_enabled = table.bet_max_enabled = table.deal_enabled = false;
  CountUp(stats.DoNOffers);
  ShuffleDeck();
  // 2. The double is capped where the 32-bit amount ends.
  const int64_t doubled = std::min<int64_t>(int64_t{Win} * 2, INT32_MAX);
  table.message = "Double or Nothing from " + std::to_string(Win) + " to " +
                  std::to_string(doubled) + ". Yes or No?";
  table.message_visible = true;
  // 3.
  for (int p : {1, 3, 5}) table.pos[p].hold_visible = false;
  table.pos[2].hold_caption = "YES";
  table.pos[4].hold_caption = "NO";
  table.hold_all_visible = table.discard_all_visible = false;
  Changed();
  // 4.
  if (options.read_by_speech) {
    host_.Delay(0.5);
    SayUnlessSilent(table.message);
  }
  // 5.
  table.pos[2].hold_enabled = table.pos[4].hold_enabled = true;
  Changed();
}

void PokerMachine::TakeWin() {
  host_.PlayEventSound("You win");
  table.message = "You Win!";
  table.message_visible = true;
  Changed();
  host_.Delay(0.5);
  if (options.read_by_speech) SayUnlessSilent(table.message);
  CountWinToCash();
  table.message.clear();
  ResetRound();
}

void PokerMachine::StartDoubleOrNothing() {
  // 1.
  DoubleOrNothingPick = true;
  CountUp(stats.DoNPlayed);
  // 2. Jokers never take part.
  for (int p = 1; p <= kPositions; ++p) {
    CardCode c = NextCard();
    for (int guard = 0; c >= kJoker1 && guard < 60; ++guard) c = NextCard();
    hand.Cards[p] = c;
    host_.ShowCardBack(p);
    hand.FaceDown[p] = true;
    PositionView& view = table.pos[p];
    view.wild_label.clear();
    if (p == 1) {
      view.hold_visible = false;
      table.hold_all_visible = table.discard_all_visible = false;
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
  if (options.wipe_no == 31 || options.wipe_no == 63) NewDealPending = true;
  ShowCard(1);
  NewDealPending = false;
  // 5.
  host_.Delay(0.25);
  if (options.read_by_speech || options.read_by_waves) host_.ReadCardAloud(hand.Cards[1]);
  // 6.
  for (int p = 2; p <= kPositions; ++p) {
    table.pos[p].hold_enabled = true;
    table.pos[p].card_takes_clicks = true;
  }
  Changed();
}

void PokerMachine::PickCard(int i) {
  if (i < 2 || i > kPositions || !DoubleOrNothingPick) return;
  if (!table.pos[i].hold_enabled && !table.pos[i].card_takes_clicks) return;
  // 1.
  for (int p = 1; p <= kPositions; ++p) {
    table.pos[p].card_takes_clicks = false;
    table.pos[p].hold_enabled = false;
  }
  // 2.
  table.pos[i].bevel_inset = true;
  Changed();
  ShowCard(i);
  if (options.read_by_speech || options.read_by_waves) {
    host_.Delay(0.25);
    host_.ReadCardAloud(hand.Cards[i]);
  }
  // 3.
  const int d = ComparisonRank(hand.Cards[1]);
  const int picked = ComparisonRank(hand.Cards[i]);
  // 4. and 5.
  table.message_visible = true;
  const bool won = d < picked;
  const bool lost = d > picked;
  if (lost) {
    table.message = "You Lose!";
    Changed();
    host_.PlayEventSound("You Lose");
    SetPlayControls(false);
    while (Win > 0) {
      if (host_.Hurry()) {
        Win = 0;
        ShowDigits();
        break;
      }
      --Win;
      CountWinStep(Win);
    }
  } else if (won) {
    table.message = "You Win!";
    CountUp(stats.DoNWon);
    Changed();
    SetPlayControls(false);
    const int32_t target = static_cast<int32_t>(std::min<int64_t>(int64_t{Win} * 2, INT32_MAX));
    while (Win < target) {
      if (host_.Hurry()) {
        Win = target;
        ShowDigits();
        break;
      }
      ++Win;
      CountWinStep(Win);
    }
  } else {
    table.message = "You Tie!";
    Changed();
  }
  // 6.
  host_.Delay(0.5);
  for (int p = 2; p <= kPositions; ++p) {
    if (p == i) continue;
    ShowCard(p);
    host_.Delay(0.5);
  }
  // 7.
  if (options.read_by_speech) SayUnlessSilent(table.message);
  // 8.
  SetPlayControls(true);
  DoubleOrNothingPick = false;
  // 9. No broke check follows a lost pick.
  if (!lost) {
    DoubleOrNothingOffered = true;
    OfferDoubleOrNothing();
  } else {
    DoubleOrNothingOffered = false;
    CountWinToCash();
    ResetRound();
  }
}

}  // namespace tarvolin
