// The deal/draw cycle: shuffling, dealing, holding, drawing and the round reset.
#include <cctype>

#include "core/poker_machine.h"

namespace tarvolin {

PokerMachine::PokerMachine(GameHost& host, Random rnd) : random(std::move(rnd)), host_(host) {
  // The window that hosts the machine may still be under construction: no notice goes out.
  deck.DeckSize = GetGameInfo(game_id).deck_size;
  FillPayoutGrid();
  table.caption = std::string(GetGameInfo(game_id).window_caption);
}

void PokerMachine::ShuffleDeck() { tarvolin::ShuffleDeck(deck, random); }

CardCode PokerMachine::NextCard() { return tarvolin::NextCard(deck, random); }

void PokerMachine::DealOrDraw() {
  const bool deal = ReadyToDeal;
  // 1. Nothing else may start while the cards are painted.
  table.deal_enabled = false;
  table.bet_more_enabled = false;
  table.bet_max_enabled = false;
  table.effects_menu_enabled = false;
  table.cardback_menu_enabled = false;
  table.resize_menu_enabled = false;
  if (deal) table.payout_menu_enabled = false;
  // 2. The caption of the draw that is under way. The round keeps the Double Draw choice made
  //    at its deal (SecondDrawPending is only ever set when Double Draw was on then), so
  //    switching the option in the middle of a round cannot leave the round without a draw.
  table.deal_caption = SecondDrawPending ? "Draw #2" : "Deal";
  Changed();
  // 3.
  host_.CheckResources();
  DoubleOrNothingOffered = false;
  // 4.
  if (deal) {
    TurnCardsDown();
    table.message.clear();
  } else {
    for (int p = 1; p <= kPositions; ++p) {
      if (table.pos[p].hand_label != "HELD") {
        table.pos[p].hand_label.clear();
        table.pos[p].hand_label_visible = false;
      }
    }
    if (options.flip) TurnCardsDown();
    table.message.clear();
  }
  // 5.
  table.grid.highlight = false;
  // 6.
  if (!deal) {
    for (int p = 1; p <= kPositions; ++p) {
      table.pos[p].hold_enabled = false;
      if (hand.Held[p] == 0) --hand.LastPos;
    }
    table.hold_all_enabled = false;
    table.discard_all_enabled = false;
  }
  Changed();
  // 7. All cards of one deal or draw share one random effect in the every-deal modes.
  if (options.wipe_no == 31 || options.wipe_no == 63) NewDealPending = true;
  // 8.
  for (int p = 1; p <= kPositions; ++p) {
    if (hand.Held[p] == 0) {
      DealCard(p);
      NewDealPending = false;
    }
  }
  // 9.
  if (!deal && !SecondDrawPending) {
    for (int p = 1; p <= kPositions; ++p) table.pos[p].hand_label_visible = false;
  }
  // 10.
  if (deal || SecondDrawPending) {
    for (int p = 1; p <= kPositions; ++p) table.pos[p].hold_enabled = true;
    table.hold_all_enabled = true;
    table.discard_all_enabled = true;
    table.deal_caption = SecondDrawPending ? "Draw #2" : "Draw";
    table.deal_enabled = true;
  }
  // 11.
  MinBet = 1;
  MaxBet = 5;
  ShowDigits();
  // 12.
  if (!deal) {
    if (SecondDrawPending) {
      PreviewHand();
      for (int p = 1; p <= kPositions; ++p) {
        if (table.pos[p].hold_caption == "Discard") {
          table.pos[p].hand_label = "HELD";
          table.pos[p].hand_label_visible = true;
        }
      }
      SecondDrawPending = false;
    } else {
      SettleRound();
      ReadyToDeal = true;
      table.payout_menu_enabled = true;
    }
  } else {
    PreviewHand();
    ReadyToDeal = false;
    if (DoubleDraw) SecondDrawPending = true;
  }
  // 13.
  table.resize_menu_enabled = true;
  table.effects_menu_enabled = true;
  table.cardback_menu_enabled = true;
  Changed();
}

void PokerMachine::DealCard(int pos) {
  if (pos == -1) pos = hand.LastPos + 1;
  if (pos < 1 || pos > kPositions) return;
  hand.Cards[pos] = NextCard();
  ShowCard(pos);
  if (options.read_by_speech || options.read_by_waves) {
    host_.Delay(0.25);
    host_.ReadCardAloud(hand.Cards[pos]);
  } else {
    host_.Delay(0.25);
  }
  hand.LastPos = static_cast<int16_t>(pos);
}

void PokerMachine::ShowCard(int pos) {
  if (pos < 1 || pos > kPositions) return;
  host_.ShowCardFace(pos, hand.Cards[pos]);
  hand.FaceDown[pos] = false;
  const CardCode code = hand.Cards[pos];
  bool wild = false;
  if (code >= 1 && code <= 52) {
    const RankSuit rs = Decompose(code);
    wild = (game_id == kDeucesWild && rs.rank == 2) ||
           (game_id == kOneEyedJacks && rs.rank == 11 && (rs.suit == kSpades || rs.suit == kHearts)) ||
           (game_id == kOneEyedKing && rs.rank == 13 && rs.suit == kDiamonds);
  }
  PositionView& view = table.pos[pos];
  if (wild) {
    if (!DoubleOrNothingPick) {
      if (options.layout_640) {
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
    if (ReadyToDeal || hand.Held[p] == 0) {
      table.pos[p].wild_label.clear();
      host_.ShowCardBack(p);
      hand.FaceDown[p] = true;
    }
  }
  Changed();
  host_.Delay(0.5);
}

void PokerMachine::ToggleHold(int i) {
  if (i < 1 || i > kPositions) return;
  if (DoubleOrNothingPick) {
    PickCard(i);
    return;
  }
  PositionView& view = table.pos[i];
  if (DoubleOrNothingOffered && (view.hold_caption == "YES" || view.hold_caption == "NO")) {
    if (!view.hold_enabled) return;
    if (i == 2) StartDoubleOrNothing();
    if (i == 4) TakeWin();
    return;
  }
  if (view.hold_caption == "Hold" && view.hold_enabled) {
    table.message.clear();
    view.bevel_inset = true;
    hand.Held[i] = 1;
    view.hold_caption = "Discard";
    view.hand_label = "HELD";
    view.hand_label_visible = true;
    Changed();
    host_.PlayHoldCue();
  } else if (view.hold_caption == "Discard" && view.hold_enabled) {
    table.message.clear();
    view.bevel_inset = false;
    hand.Held[i] = 0;
    view.hold_caption = "Hold";
    view.hand_label.clear();
    Changed();
    host_.PlayHoldCue();
  }
}

void PokerMachine::HoldAll() {
  for (int p = 1; p <= kPositions; ++p) {
    if (table.pos[p].hold_caption == "Hold" && table.pos[p].hold_enabled) ToggleHold(p);
  }
}

void PokerMachine::DiscardAll() {
  for (int p = 1; p <= kPositions; ++p) {
    if (table.pos[p].hold_caption == "Discard" && table.pos[p].hold_enabled) ToggleHold(p);
  }
}

void PokerMachine::ResetRound() {
  // 1.
  random.ReseedFromClock();
  hand.LastPos = 0;
  DoubleOrNothingOffered = false;
  DoubleOrNothingPick = false;
  hand.Bet = 0;
  // 2.
  for (int p = 1; p <= kPositions; ++p) {
    PositionView& view = table.pos[p];
    view.bevel_inset = false;
    hand.Held[p] = 0;
    view.hold_caption = "Hold";
    view.hold_visible = true;
    view.hold_enabled = false;
    view.card_takes_clicks = true;
    view.hand_label.clear();
  }
  // 3.
  table.hold_all_caption = "Hold All";
  table.discard_all_caption = "Discard All";
  table.hold_all_visible = table.discard_all_visible = true;
  table.hold_all_enabled = table.discard_all_enabled = false;
  // 4.
  ShowDigits();
  table.bet_more_enabled = true;
  table.bet_max_enabled = true;
  table.deal_enabled = hand.Bet > 0;
  // 5. The reset New Game performs itself is no finished round.
  if (stats.FirstReset == 1) {
    stats.FirstReset = 0;
  } else {
    CountUp(stats.HandsPlayed);
  }
  ShowStatistics(StatsWording::kDoubleDowns);
  // 6.
  MinBet = 1;
  MaxBet = 5;
  ShuffleDeck();
  Changed();
}

void PokerMachine::ClickHoldButton(int i) {
  if (i >= 1 && i <= kPositions && table.pos[i].hold_enabled && table.pos[i].hold_visible) {
    ToggleHold(i);
  }
}

void PokerMachine::ClickCard(int i) {
  if (i < 1 || i > kPositions || !table.pos[i].card_takes_clicks) return;
  ToggleHold(i);
}

void PokerMachine::ClickDeal() {
  if (table.deal_enabled) DealOrDraw();
}

void PokerMachine::ClickHoldAll() {
  if (table.hold_all_enabled && table.hold_all_visible) HoldAll();
}

void PokerMachine::ClickDiscardAll() {
  if (table.discard_all_enabled && table.discard_all_visible) DiscardAll();
}

void PokerMachine::ClickBetMore() {
  if (table.bet_more_enabled) BetOne();
}

void PokerMachine::ClickBetMax() {
  if (table.bet_max_enabled) BetMax();
}

bool PokerMachine::KeyPress(char key) {
  switch (key) {
    case '+': ClickBetMore(); return true;
    case '-': ClickBetMax(); return true;
    case '1': case '2': case '3': case '4': case '5': ClickHoldButton(key - '0'); return true;
    case 'D': case 'd': ClickDeal(); return true;
    case 'H': case 'h': ClickHoldAll(); return true;
    case 'S': case 's': ClickDiscardAll(); return true;
    default: return false;
  }
}

}  // namespace tarvolin
