// The deal/draw cycle: shuffling, dealing, holding, drawing and the round reset.
#include <cassert>
#include <cctype>

#include "core/poker_machine.h"

namespace tarvolin {

PokerMachine::PokerMachine(GameHost& host, Random rnd) : host_(host), random_(std::move(rnd)) {
  // The window that hosts the machine may still be under construction: no notice goes out.
  deck_.DeckSize = GetGameInfo(game_id_).deck_size;
  FillPayoutGrid();
  table_.caption = std::string(GetGameInfo(game_id_).window_caption);
}

void PokerMachine::ShuffleDeck() { tarvolin::ShuffleDeck(deck_, random_); }

CardCode PokerMachine::NextCard() { return tarvolin::NextCard(deck_, random_); }

// One method serves both halves of a round, told apart by ReadyToDeal. A plain round passes
// through twice: deal, then draw. With Double Draw it passes through three times: the deal raises
// SecondDrawPending, the first draw lowers it and leaves the holds open, and the second draw
// settles.
void PokerMachine::DealOrDraw() {
  const bool deal = round_.ReadyToDeal;
  // 1. Nothing else may start while the cards are painted.
  table_.deal_enabled = false;
  table_.bet_more_enabled = false;
  table_.bet_max_enabled = false;
  table_.effects_menu_enabled = false;
  table_.cardback_menu_enabled = false;
  table_.resize_menu_enabled = false;
  if (deal) table_.payout_menu_enabled = false;
  // 2. The caption of the draw that is under way. The round keeps the Double Draw choice made
  //    at its deal (SecondDrawPending is only ever set when Double Draw was on then), so
  //    switching the option in the middle of a round cannot leave the round without a draw.
  table_.deal_caption = round_.SecondDrawPending ? "Draw #2" : "Deal";
  Changed();
  // 3.
  host_.CheckResources();
  round_.DoubleOrNothingOffered = false;
  // 4.
  if (deal) {
    // ReadyToDeal stays true until step 12, so on a deal this turns down all five cards whatever
    // Held says.
    TurnCardsDown();
    table_.message.clear();
  } else {
    for (int p = 1; p <= kPositions; ++p) {
      // A leftover WILD label has to go before the new card comes, since ShowCard writes WILD only
      // into an empty label. HELD stays, as that card is not replaced.
      if (table_.pos[p].hand_label != "HELD") {
        table_.pos[p].hand_label.clear();
        table_.pos[p].hand_label_visible = false;
      }
    }
    if (options_->flip) TurnCardsDown();
    table_.message.clear();
  }
  // 5.
  table_.grid.highlight = false;
  // 6.
  if (!deal) {
    for (int p = 1; p <= kPositions; ++p) {
      table_.pos[p].hold_enabled = false;
      // Starting from 5, two discards leave LastPos at 3. DealCard then overwrites it with each
      // position it fills.
      if (hand_.Held[p] == 0) --hand_.LastPos;
    }
    table_.hold_all_enabled = false;
    table_.discard_all_enabled = false;
  }
  Changed();
  // 7. All cards of one deal or draw share one random effect in the every-deal modes.
  assert(options_->wipe_no >= 0 && options_->wipe_no <= kLastEffect && "effects are 0..63");
  if (IsRandomEveryDeal(options_->wipe_no)) round_.NewDealPending = true;
  // 8.
  for (int p = 1; p <= kPositions; ++p) {
    if (hand_.Held[p] == 0) {
      DealCard(p);
      // Lowered after the first card dealt, not after the loop, so only that card meets the flag
      // raised.
      round_.NewDealPending = false;
    }
  }
  // 9.
  if (!deal && !round_.SecondDrawPending) {
    for (int p = 1; p <= kPositions; ++p) table_.pos[p].hand_label_visible = false;
  }
  // 10.
  if (deal || round_.SecondDrawPending) {
    // Held and the hold captions are left as they are, so cards held for the first draw are still
    // held for the second unless the player releases them.
    for (int p = 1; p <= kPositions; ++p) table_.pos[p].hold_enabled = true;
    table_.hold_all_enabled = true;
    table_.discard_all_enabled = true;
    // SecondDrawPending is still up during the first of two draws, which gives "Draw #2"; at the
    // deal it is not yet raised, which gives "Draw". DecisionTracker recognises a waiting hand by
    // these two captions.
    table_.deal_caption = round_.SecondDrawPending ? "Draw #2" : "Draw";
    table_.deal_enabled = true;
  }
  // 11.
  round_.MinBet = 1;
  round_.MaxBet = 5;
  ShowDigits();
  // 12.
  if (!deal) {
    if (round_.SecondDrawPending) {
      PreviewHand();
      for (int p = 1; p <= kPositions; ++p) {
        if (table_.pos[p].hold_caption == "Discard") {
          table_.pos[p].hand_label = "HELD";
          table_.pos[p].hand_label_visible = true;
        }
      }
      // Lowered only here, because steps 9 and 10 and the test above need it to tell the first
      // draw from the second.
      round_.SecondDrawPending = false;
    } else {
      SettleRound();
      round_.ReadyToDeal = true;
      table_.payout_menu_enabled = true;
    }
  } else {
    PreviewHand();
    round_.ReadyToDeal = false;
    if (round_.DoubleDraw) round_.SecondDrawPending = true;
  }
  // 13.
  table_.resize_menu_enabled = true;
  table_.effects_menu_enabled = true;
  table_.cardback_menu_enabled = true;
  Changed();
}

void PokerMachine::DealCard(int pos) {
  // The next position may run past the fifth, which deals nothing; a position given is 1..5.
  assert((pos == -1 || (pos >= 1 && pos <= kPositions)) && "card positions are 1..5");
  if (pos == -1) pos = hand_.LastPos + 1;
  if (pos < 1 || pos > kPositions) return;
  hand_.Cards[pos] = NextCard();
  ShowCard(pos);
  if (options_->read_by_speech || options_->read_by_waves) {
    host_.Delay(0.25);
    host_.ReadCardAloud(hand_.Cards[pos]);
  } else {
    host_.Delay(0.25);
  }
  hand_.LastPos = static_cast<int16_t>(pos);
}

void PokerMachine::ShowCard(int pos) {
  assert(pos >= 1 && pos <= kPositions && "card positions are 1..5");
  if (pos < 1 || pos > kPositions) return;
  host_.ShowCardFace(pos, hand_.Cards[pos]);
  hand_.FaceDown[pos] = false;
  const CardCode code = hand_.Cards[pos];
  // The jokers carry their own picture and get no WILD label.
  const bool wild = !IsJoker(code) && IsWildCard(code, game_id_);
  PositionView& view = table_.pos[pos];
  if (wild) {
    // With layout_640 WILD has a label of its own. Otherwise it shares hand_label with HELD, so it
    // goes in only when that is empty and a held card keeps its mark. During a Double or Nothing
    // pick no WILD is written.
    if (!round_.DoubleOrNothingPick) {
      if (options_->layout_640) {
        view.wild_label = "WILD";
      } else if (view.hand_label.empty()) {
        view.hand_label = "WILD";
        view.hand_label_visible = true;
      }
    }
  } else {
    view.wild_label.clear();
  }
  Changed();
}

void PokerMachine::TurnCardsDown() {
  for (int p = 1; p <= kPositions; ++p) {
    if (round_.ReadyToDeal || hand_.Held[p] == 0) {
      table_.pos[p].wild_label.clear();
      host_.ShowCardBack(p);
      hand_.FaceDown[p] = true;
    }
  }
  Changed();
  host_.Delay(0.5);
}

// The five hold buttons have three uses, tried in this order: picking a card in Double or Nothing,
// answering its YES/NO offer, and holding or releasing a card. A pick is passed on before
// hold_enabled is looked at.
void PokerMachine::ToggleHold(int i) {
  assert(i >= 1 && i <= kPositions && "card positions are 1..5");
  if (i < 1 || i > kPositions) return;
  if (round_.DoubleOrNothingPick) {
    PickCard(i);
    return;
  }
  PositionView& view = table_.pos[i];
  if (round_.DoubleOrNothingOffered && (view.hold_caption == "YES" || view.hold_caption == "NO")) {
    // ClickCard does not look at hold_enabled, so clicks on the card itself need the test here.
    if (!view.hold_enabled) return;
    if (i == 2) StartDoubleOrNothing();
    if (i == 4) TakeWin();
    return;
  }
  // The caption names what the next press will do, so "Hold" means the card is not held now. Held,
  // caption and label must change together, since DealOrDraw goes by Held in some steps and by the
  // caption or label in others.
  if (view.hold_caption == "Hold" && view.hold_enabled) {
    table_.message.clear();
    view.bevel_inset = true;
    hand_.Held[i] = 1;
    view.hold_caption = "Discard";
    view.hand_label = "HELD";
    view.hand_label_visible = true;
    Changed();
    host_.PlayHoldCue();
  } else if (view.hold_caption == "Discard" && view.hold_enabled) {
    table_.message.clear();
    view.bevel_inset = false;
    hand_.Held[i] = 0;
    view.hold_caption = "Hold";
    view.hand_label.clear();
    Changed();
    host_.PlayHoldCue();
  }
}

void PokerMachine::HoldAll() {
  for (int p = 1; p <= kPositions; ++p) {
    // Testing the caption first makes this one-way: ToggleHold would release a card that is
    // already held. Each card changed plays its own cue.
    if (table_.pos[p].hold_caption == "Hold" && table_.pos[p].hold_enabled) ToggleHold(p);
  }
}

void PokerMachine::DiscardAll() {
  for (int p = 1; p <= kPositions; ++p) {
    if (table_.pos[p].hold_caption == "Discard" && table_.pos[p].hold_enabled) ToggleHold(p);
  }
}

void PokerMachine::ResetRound() {
  // 1.
  random_.ReseedFromClock();
  hand_.LastPos = 0;
  round_.DoubleOrNothingOffered = false;
  round_.DoubleOrNothingPick = false;
  hand_.Bet = 0;
  // 2.
  for (int p = 1; p <= kPositions; ++p) {
    PositionView& view = table_.pos[p];
    view.bevel_inset = false;
    hand_.Held[p] = 0;
    view.hold_caption = "Hold";
    view.hold_visible = true;
    view.hold_enabled = false;
    view.card_takes_clicks = true;
    view.hand_label.clear();
  }
  // 3.
  table_.hold_all_caption = "Hold All";
  table_.discard_all_caption = "Discard All";
  table_.hold_all_visible = table_.discard_all_visible = true;
  table_.hold_all_enabled = table_.discard_all_enabled = false;
  // 4.
  ShowDigits();
  table_.bet_more_enabled = true;
  table_.bet_max_enabled = true;
  // Step 1 put the bet back to 0, so Deal is off until something is staked.
  table_.deal_enabled = hand_.Bet > 0;
  // 5. The reset New Game performs itself is no finished round.
  if (stats_.FirstReset == 1) {
    stats_.FirstReset = 0;
  } else {
    CountUp(stats_.HandsPlayed);
  }
  ShowStatistics(StatsWording::kDoubleDowns);
  // 6.
  round_.MinBet = 1;
  round_.MaxBet = 5;
  // DealOrDraw does not shuffle, so the deal and its draws all come from the order made here,
  // after the reseed in step 1.
  ShuffleDeck();
  Changed();
}

void PokerMachine::ClickHoldButton(int i) {
  assert(i >= 1 && i <= kPositions && "card positions are 1..5");
  if (i >= 1 && i <= kPositions && table_.pos[i].hold_enabled && table_.pos[i].hold_visible) {
    ToggleHold(i);
  }
}

void PokerMachine::ClickCard(int i) {
  assert(i >= 1 && i <= kPositions && "card positions are 1..5");
  if (i < 1 || i > kPositions || !table_.pos[i].card_takes_clicks) return;
  ToggleHold(i);
}

void PokerMachine::ClickDeal() {
  if (table_.deal_enabled) DealOrDraw();
}

void PokerMachine::ClickHoldAll() {
  if (table_.hold_all_enabled && table_.hold_all_visible) HoldAll();
}

void PokerMachine::ClickDiscardAll() {
  if (table_.discard_all_enabled && table_.discard_all_visible) DiscardAll();
}

void PokerMachine::ClickBetMore() {
  if (table_.bet_more_enabled) BetOne();
}

void PokerMachine::ClickBetMax() {
  if (table_.bet_max_enabled) BetMax();
}

// The keys go through the Click methods and so obey the enabled flags. The result says only that
// the key is known: 'D' returns true even when Deal is off.
bool PokerMachine::KeyPress(char key) {
  switch (key) {
    case '+':
      ClickBetMore();
      return true;
    case '-':
      ClickBetMax();
      return true;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
      ClickHoldButton(key - '0');
      return true;
    case 'D':
    case 'd':
      ClickDeal();
      return true;
    case 'H':
    case 'h':
      ClickHoldAll();
      return true;
    case 'S':
    case 's':
      ClickDiscardAll();
      return true;
    default:
      return false;
  }
}

}  // namespace tarvolin
