/*
 * Drives a complete PokerMachine through its buttons, keys and timers, with a FakeHost that
 * records what the machine shows, plays and waits for. The usual path is to bet, write known cards
 * into the deck, deal, hold and draw, then compare the hand, round, statistics and table view with
 * figures worked out from those cards. Cards must be stacked right before the step that deals
 * them, because they are written at the deck's current position. Rig reaches state that play would
 * take long to produce, such as a large win or an almost empty purse. The later fixture carries a
 * winning round up to the double-or-nothing offer and goes on from there.
 */
#include "core/poker_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/fake_host.h"
#include "core/machine_access.h"
#include "support/cards.h"

namespace tarvolin {
namespace {

using test::FakeHost;

using test::C;

// Every test starts from a new game with $1000 and no bet. The clock source behind Random is
// constant, so cards that a test does not stack still come out the same in each run.
class Machine : public ::testing::Test {
 protected:
  Machine() : m(host, Random([] { return uint64_t{42}; })) {
    // The host is given the machine only now because the two refer to each other: the machine's
    // constructor needs the host first.
    host.machine = &m;
    m.NewGame();
    // The new game above has already used the host. Emptying both records lets a test count just
    // the calls it causes itself.
    host.log.clear();
    host.delays.clear();
  }

  // The next cards dealt, in order.
  void Stack(std::initializer_list<const char*> cards) {
    // Writing starts at DeckPos without moving it, so the next deal picks these cards up. They
    // overwrite whatever lay there and are not removed from elsewhere in the deck, so a stacked
    // card can turn up again later. A test that depends on its draws must therefore stack those
    // too.
    int slot = m.deck().DeckPos;
    for (const char* c : cards) Rig(m).deck().cards[slot++] = C(c);
  }
  // Goes through the real buttons instead of setting Held, so captions, labels and sound cues
  // change as they do in play. Positions run from 1 to 5.
  void Hold(std::initializer_list<int> positions) {
    for (int p : positions) m.ClickHoldButton(p);
  }

  // Must stay declared before the machine: members are built in this order, and the machine's
  // constructor receives the host. Destruction runs the other way, so the host also outlives the
  // machine.
  FakeHost host;
  PokerMachine m;
};

// With nothing bet, the deal button is off although the round is ready to deal. The first bet is
// what enables it, as the next test shows.
TEST_F(Machine, NewGameStartsAFreshTable) {
  EXPECT_EQ(m.hand().Cash, 1000);
  EXPECT_EQ(m.hand().Bet, 0);
  EXPECT_EQ(m.round().Jackpot, 4000);
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_FALSE(m.table().deal_enabled);
  EXPECT_TRUE(m.table().bet_more_enabled);
  EXPECT_EQ(m.stats().HandsPlayed, 0);
  EXPECT_EQ(m.table().statistics, "Hands Won: 0/0    DoubleDowns Won: 0/0    Time: 00:00:00");
  for (int p = 1; p <= 5; ++p) EXPECT_TRUE(m.hand().FaceDown[p]);
}

TEST_F(Machine, PlaysARoundFromBetToCount) {
  m.KeyPress('+');
  EXPECT_EQ(m.hand().Bet, 1);
  EXPECT_EQ(m.hand().Cash, 999);
  EXPECT_TRUE(m.table().deal_enabled);
  // A $1 bet lights up its own column, from the first paying row to the ninth.
  EXPECT_TRUE(m.table().grid.highlight);
  EXPECT_EQ(m.table().grid.col_from, 1);
  EXPECT_EQ(m.table().grid.row_to, 9);
  // The first five cards are the deal. Positions 3, 4 and 5 are not held, so the last three
  // replace them in that order.
  Stack({"JS", "JD", "4C", "7H", "9S", "2S", "KC", "8D"});
  m.KeyPress('d');
  EXPECT_EQ(host.Only("face").size(), 5u);
  EXPECT_EQ(host.Only("back").size(), 5u);  // turned down before the deal
  EXPECT_EQ(m.table().deal_caption, "Draw");
  EXPECT_FALSE(m.table().payout_menu_enabled);
  // The preview highlights the hand's name and pays nothing.
  EXPECT_EQ(m.hand().HandResult, HAND_PAIR_JACKS);
  EXPECT_TRUE(m.table().grid.highlight);
  // Column 0 holds the names of the hands and row 9 is the pair of jacks. The highlight has moved
  // there from the bet's column.
  EXPECT_EQ(m.table().grid.col_from, 0);
  EXPECT_EQ(m.table().grid.row_from, 9);
  EXPECT_EQ(m.round().Win, 0);
  Hold({1, 2});
  m.KeyPress('5');  // key hold, then discard again
  m.KeyPress('5');
  EXPECT_EQ(m.table().pos[1].hold_caption, "Discard");
  EXPECT_EQ(m.table().pos[1].hand_label, "HELD");
  EXPECT_TRUE(m.table().pos[1].bevel_inset);
  EXPECT_EQ(m.table().pos[5].hold_caption, "Hold");
  // Two button clicks and two key presses make four cues, so letting a card go sounds a cue just
  // as holding it does.
  EXPECT_EQ(host.Only("cue").size(), 4u);
  // From here the records hold just the draw. Card codes run through spades, diamonds and clubs,
  // 13 to a suit: 2S is 2, 8D is 13 + 8 = 21 and KC is 26 + 13 = 39.
  host.log.clear();
  host.delays.clear();
  m.KeyPress('D');
  // Three new cards, each followed by a quarter second, then the pair of jacks is paid.
  EXPECT_EQ(host.Only("face"), (std::vector<std::string>{"face 3 2", "face 4 39", "face 5 21"}));
  EXPECT_EQ(host.Only("event"), std::vector<std::string>{"event Jacks or Better"});
  EXPECT_EQ(m.table().message, "You Win!");
  // The bet left $999 and the pair pays $1. Win is zero again because the count moves it into
  // Cash.
  EXPECT_EQ(m.hand().Cash, 1000);
  EXPECT_EQ(m.round().Win, 0);
  EXPECT_EQ(m.table().deal_caption, "Deal");
  EXPECT_FALSE(m.table().deal_enabled);
  EXPECT_TRUE(m.table().payout_menu_enabled);
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_EQ(m.stats().HandsPlayed, 1);
  EXPECT_EQ(m.stats().HandsWon, 1);
  // The comparison stops after 34 characters, before the figures and the playing time that follow.
  EXPECT_EQ(m.table().statistics.substr(0, 34), "Hands Won: 1/1    DoubleDowns Won:");
  EXPECT_EQ(std::count(host.delays.begin(), host.delays.end(), 0.25), 3);
  EXPECT_EQ(std::count(host.delays.begin(), host.delays.end(), 0.1), 1);  // the $1 counted
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(m.table().pos[p].hand_label_visible);
}

// Holding all five still takes the second press to settle the round. The stacked cards form no
// paying hand, so the $5 bet is lost: 1000 - 5 = 995.
TEST_F(Machine, ADrawWithEveryCardHeldDealsNothing) {
  m.BetMax();
  Stack({"2S", "4D", "6C", "8H", "TS"});
  m.DealOrDraw();
  m.HoldAll();
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(m.hand().Held[p], 1);
  // The deal has shown five faces already. Without this the check below could not tell them from
  // cards dealt by the draw.
  host.log.clear();
  m.DealOrDraw();
  EXPECT_TRUE(host.Only("face").empty());
  EXPECT_EQ(m.table().message, "You Lose!");
  EXPECT_EQ(m.hand().Cash, 995);
  m.DiscardAll();  // nothing is enabled after the reset
  EXPECT_EQ(m.hand().Held[1], 0);
}

TEST_F(Machine, KeysForDisabledControlsAreIgnored) {
  m.KeyPress('d');  // no bet yet
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_TRUE(host.Only("face").empty());
  m.KeyPress('h');
  m.KeyPress('1');
  EXPECT_EQ(m.hand().Held[1], 0);
  // The result says whether the key belongs to a control, not whether it did anything. An unknown
  // key gives false, while "d" gives true even when the deal button is off, which the hook below
  // relies on.
  EXPECT_FALSE(m.KeyPress('x'));
  // While the cards are painted, a second "D" must not start another deal.
  m.BetOne();
  int nested = 0;
  // The hook runs inside the machine's own delays, so these keys arrive halfway through the deal,
  // as a player's would. It counts the presses of "d" that came while the button was off, and also
  // tries to raise the bet.
  host.on_delay = [&] {
    if (m.KeyPress('d') && !m.table().deal_enabled) ++nested;
    m.KeyPress('+');
  };
  m.DealOrDraw();
  // The hook refers to a local variable and the host lives longer than this test body, so it is
  // taken off before the variable goes.
  host.on_delay = nullptr;
  // Proves that keys really arrived during the deal. Without that, the five faces and the
  // unchanged $1 bet below would show nothing.
  EXPECT_GT(nested, 0);
  EXPECT_EQ(host.Only("face").size(), 5u);
  EXPECT_EQ(m.hand().Bet, 1);
}

TEST_F(Machine, DoubleDrawCaptionsHoldsAndPreviews) {
  m.SetDoubleDraw(true);
  m.BetOne();
  // Holding the queens, the first draw makes QS QD 3C 3D 5S, two pairs. Holding the threes as
  // well, the second draw turns the 5S into QC and gives a full house, which pays $9 for $1.
  Stack({"QS", "QD", "4C", "7H", "9S", /*first draw*/ "3C", "3D", "5S", /*second*/ "QC"});
  std::vector<std::string> captions{m.table().deal_caption};
  m.DealOrDraw();
  captions.push_back(m.table().deal_caption);
  Hold({1, 2});
  m.DealOrDraw();
  captions.push_back(m.table().deal_caption);
  EXPECT_EQ(m.hand().HandResult, HAND_TWO_PAIR);  // previewed, not paid
  EXPECT_EQ(m.round().Win, 0);
  EXPECT_EQ(m.hand().Cash, 999);
  EXPECT_EQ(m.table().pos[1].hand_label, "HELD");
  EXPECT_TRUE(m.table().pos[1].hand_label_visible);
  EXPECT_FALSE(m.table().pos[3].hand_label_visible);
  EXPECT_TRUE(m.table().deal_enabled);
  // The holds stay in force; the player may change them between the draws.
  Hold({3, 4});
  m.DealOrDraw();
  captions.push_back(m.table().deal_caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Deal", "Draw", "Draw #2", "Deal"}));
  EXPECT_EQ(m.hand().Cards[5], C("QC"));
  EXPECT_EQ(m.hand().HandResult, HAND_FULL_HOUSE);
  EXPECT_EQ(m.hand().Cash, 999 + 9);
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(m.table().pos[p].hand_label_visible);
}

// The number of draws is fixed when the cards are dealt. Turning the option off afterwards leaves
// this round its second draw, and the round is counted once, after the third press.
TEST_F(Machine, SwitchingDoubleDrawInTheMiddleOfARoundStillEndsTheRound) {
  m.SetDoubleDraw(true);
  m.BetOne();
  m.DealOrDraw();
  m.SetDoubleDraw(false);  // the menu stays usable during a round
  m.DealOrDraw();
  EXPECT_EQ(m.table().deal_caption, "Draw #2");
  EXPECT_TRUE(m.table().deal_enabled);
  m.DealOrDraw();
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_EQ(m.stats().HandsPlayed, 1);
}

// New Game in the middle of a round abandons the round's draws: the next round starts afresh,
// whether Double Draw stays on or is switched off first.
TEST_F(Machine, NewGameBetweenDealAndDrawForgetsThePendingDraw) {
  for (bool double_draw_after : {true, false}) {
    SCOPED_TRACE(double_draw_after);
    m.SetDoubleDraw(true);
    m.BetOne();
    m.DealOrDraw();
    // The case depends on a draw still being owed at this point, so the test stops here if none
    // is.
    ASSERT_TRUE(m.round().SecondDrawPending);
    m.NewGame();
    EXPECT_FALSE(m.round().SecondDrawPending);
    m.SetDoubleDraw(double_draw_after);
    m.BetOne();
    m.DealOrDraw();
    EXPECT_EQ(m.table().deal_caption, "Draw");
    m.DealOrDraw();
    if (double_draw_after) {
      EXPECT_EQ(m.table().deal_caption, "Draw #2");
      EXPECT_FALSE(m.round().ReadyToDeal);
      m.DealOrDraw();
    }
    // The round is settled after the draws the player chose, and counted.
    EXPECT_TRUE(m.round().ReadyToDeal);
    EXPECT_EQ(m.table().deal_caption, "Deal");
    // The new game cleared the statistics, so the abandoned round is not in this count, just the
    // finished one.
    EXPECT_EQ(m.stats().HandsPlayed, 1);
    m.NewGame();
  }
}

TEST_F(Machine, EveryGameDealsFromItsOwnDeck) {
  for (GameId g = 1; g <= 8; ++g) {
    m.SelectGame(g);
    // Slot 0 of the deck is not used, so the cards start at slot 1. As many different codes as the
    // deck has cards, with 1 as the lowest and the deck size as the highest, means each code
    // occurs exactly once.
    std::set<CardCode> cards(m.deck().cards.begin() + 1,
                             m.deck().cards.begin() + 1 + m.deck().DeckSize);
    const int size = g == kJokersWild ? 54 : g == kJokerWild ? 53 : 52;
    EXPECT_EQ(m.deck().DeckSize, size) << g;
    EXPECT_EQ(cards.size(), static_cast<size_t>(size)) << g;
    EXPECT_EQ(*cards.begin(), 1);
    EXPECT_EQ(*cards.rbegin(), size);
    EXPECT_EQ(m.table().caption, "Tarvolin - " + std::string(GetGameInfo(g).name));
    // The grid has one row more than the payout table because row 0 lies above the paying rows.
    // Payout row n is therefore grid row n.
    EXPECT_EQ(m.table().grid.cells.size(), size_t(GetPayoutTable(g).rows + 1));
  }
}

// Wild cards get their mark as they are dealt, before anything is held. Which label carries it
// depends on the layout. Jokers get no mark, so the two-joker case expects empty labels
// throughout.
TEST_F(Machine, WildCardsAreMarkedWhenDealt) {
  struct Case {
    GameId game;
    bool layout_640;
    const char* cards[5];
    bool wild[5];
  };
  const Case cases[] = {
      {kDeucesWild, true, {"2S", "2H", "3C", "AS", "KD"}, {true, true, false, false, false}},
      {kDeucesWild, false, {"2S", "5H", "3C", "2D", "KD"}, {true, false, false, true, false}},
      {kOneEyedJacks, false, {"JS", "JD", "JC", "JH", "KD"}, {true, false, false, true, false}},
      {kOneEyedKing, true, {"KS", "KD", "KC", "KH", "JS"}, {false, true, false, false, false}},
      {kJokersWild, false, {"JK1", "JK2", "2C", "KH", "JS"}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    m.SelectGame(c.game);
    m.options().layout_640 = c.layout_640;
    m.BetOne();
    // Does by hand what Stack does, since Stack takes an initializer list and the cards here sit
    // in an array. The slot is read after the bet, right before the deal.
    int slot = m.deck().DeckPos;
    for (const char* card : c.cards) Rig(m).deck().cards[slot++] = C(card);
    m.DealOrDraw();
    for (int p = 1; p <= 5; ++p) {
      const PositionView& v = m.table().pos[p];
      const std::string marker = c.layout_640 ? v.wild_label : v.hand_label;
      EXPECT_EQ(marker, c.wild[p - 1] ? "WILD" : "") << c.game << " pos " << p;
      if (!c.layout_640) {
        EXPECT_EQ(v.hand_label_visible, c.wild[p - 1]);
      }
    }
    m.DealOrDraw();  // finish the round
  }
}

TEST_F(Machine, BetsTakeCashOnlyAsFarAsItGoes) {
  // Three of the four bets use up the $3. The fourth finds no cash and changes nothing, and
  // neither does Bet Max.
  Rig(m).hand().Cash = 3;
  for (int i = 0; i < 4; ++i) m.BetOne();
  EXPECT_EQ(m.hand().Bet, 3);
  EXPECT_EQ(m.hand().Cash, 0);
  m.BetMax();
  EXPECT_EQ(m.hand().Bet, 3);
  m.ResetRound();
  // Two single bets leave $10. Bet Max then takes only the $3 missing from a full bet, 10 - 3 = 7,
  // and a further single bet cannot go beyond $5.
  Rig(m).hand().Cash = 12;
  m.BetOne();
  m.BetOne();
  ASSERT_EQ(m.hand().Cash, 10);
  m.BetMax();
  EXPECT_EQ(m.hand().Bet, 5);
  EXPECT_EQ(m.hand().Cash, 7);
  m.BetOne();
  EXPECT_EQ(m.hand().Bet, 5);
  Rig(m).hand().Bet = 0;
  Rig(m).hand().Cash = 4;
  m.BetOne();
  m.BetMax();  // $1 bet and $4 of cash would reach $5, but Bet Max needs $5 of cash
  EXPECT_EQ(m.hand().Bet, 1);
}

TEST_F(Machine, TheWinCountsFastUntilItsLastHundredDollars) {
  Rig(m).round().Win = 150;
  // Each dollar is counted with a wait of its own: the first 50 take 0.01 s each and the last 100
  // take 0.1 s each, about 10.5 s together. Counting the win is also what records the hand as won.
  m.CountWinToCash();
  EXPECT_EQ(std::count(host.delays.begin(), host.delays.end(), 0.01), 50);
  EXPECT_EQ(std::count(host.delays.begin(), host.delays.end(), 0.1), 100);
  EXPECT_EQ(m.hand().Cash, 1150);
  EXPECT_EQ(m.stats().HandsWon, 1);
  EXPECT_TRUE(m.table().deal_enabled);  // the play controls come back on
  // A win beyond 16 bits counts in full.
  Rig(m).round().Win = 70000;
  // 70000 is more than a 16-bit number holds, and it is added to the $1150 left by the first
  // count.
  m.CountWinToCash();
  EXPECT_EQ(m.hand().Cash, 71150);
}

TEST_F(Machine, ClosingTheWindowDuringACountFinishesItAtOnce) {
  struct HurryHost : FakeHost {
    // Turns true once four delays are on record, so the count begins at its normal pace and is
    // then told to hurry.
    bool Hurry() override { return delays.size() > 3; }
  } hurry;
  // The fixture's machine is bound to its own host, so this case builds another. It has the
  // starting $1000 without a call to NewGame.
  PokerMachine quick(hurry, Random([] { return uint64_t{1}; }));
  Rig(quick).round().Win = 1000000;
  quick.CountWinToCash();
  EXPECT_EQ(quick.hand().Cash, 1001000);
  EXPECT_EQ(quick.round().Win, 0);
  // Counted dollar by dollar, this win would need a million delays. Fewer than ten shows that the
  // rest was credited in one go.
  EXPECT_LT(hurry.delays.size(), 10u);
}

TEST_F(Machine, TheJackpotGrowsWhileOnAndIsPaidForANaturalRoyalAtFiveDollars) {
  m.ToggleJackpot();
  EXPECT_TRUE(m.table().jackpot_timer_enabled);
  EXPECT_TRUE(m.table().jackpot_label_visible);
  EXPECT_GE(m.table().jackpot_interval_ms, 1000);
  EXPECT_LE(m.table().jackpot_interval_ms, 65001);
  // A count that lasts longer than the longest interval (65 s) keeps the timer going.
  Rig(m).round().Win = 8000;
  // Counting 8000 takes 7900 × 0.01 s plus 100 × 0.1 s, or 89 s. That is longer than the longest
  // interval, so the jackpot must grow at least once on the way.
  m.CountWinToCash();
  EXPECT_GT(m.round().Jackpot, 4000);
  EXPECT_EQ(m.table().grid.cells[1][5], "$" + std::to_string(m.round().Jackpot));
  // Both figures are noted before the bet, since the payment below is measured against them.
  const int32_t grown = m.round().Jackpot;
  const int32_t cash = m.hand().Cash;
  m.BetMax();
  Stack({"TH", "JH", "QH", "KH", "AH"});
  host.log.clear();
  m.DealOrDraw();
  EXPECT_EQ(host.Only("event"), std::vector<std::string>{"event royal flush - Natural"});
  m.HoldAll();
  m.DealOrDraw();
  EXPECT_EQ(host.Only("event").size(), 2u);  // at the preview and again when settled
  EXPECT_EQ(host.Only("fanfare").size(), 1u);
  EXPECT_GE(m.hand().Cash, cash - 5 + grown);  // the jackpot may have grown further meanwhile
  // The jackpot starts again from 4000 after it is paid, but the timer is still running, so the
  // check leaves room for a little growth instead of asking for exactly 4000.
  EXPECT_EQ(m.round().Jackpot < 4100, true);
  // Off and on again: back to 4000 each time.
  Rig(m).round().Jackpot = 4321;
  // The jackpot is on at this point, so this toggle turns it off, which drops the raised 4321 back
  // to 4000 and stops the timer.
  m.ToggleJackpot();
  EXPECT_EQ(m.round().Jackpot, 4000);
  EXPECT_FALSE(m.table().jackpot_timer_enabled);
  EXPECT_FALSE(m.table().jackpot_label_visible);
}

TEST_F(Machine, ANaturalRoyalBelowFiveDollarsPaysTheTableAndStillResetsTheJackpot) {
  // Raised by hand so that a reset can be seen. Four single bets leave $996, and the royal pays
  // the $1000 of the $4 column, not the jackpot.
  Rig(m).round().Jackpot = 5000;
  for (int i = 0; i < 4; ++i) m.BetOne();
  Stack({"TH", "JH", "QH", "KH", "AH"});
  m.DealOrDraw();
  m.HoldAll();
  m.DealOrDraw();
  EXPECT_EQ(m.hand().Cash, 996 + 1000);
  EXPECT_EQ(m.round().Jackpot, 4000);
  EXPECT_EQ(m.table().grid.cells[1][5], "$4000");
}

TEST_F(Machine, GoingBrokeShowsTheDialogAndStartsANewGame) {
  Rig(m).hand().Cash = 1;
  m.BetOne();
  // Nothing is held, so the draw replaces all five cards and ten are needed. Neither hand pays,
  // and the bet took the last dollar.
  Stack({"2S", "4D", "6C", "8H", "TS", "3S", "5D", "7C", "9H", "KS"});
  m.DealOrDraw();
  m.DealOrDraw();
  EXPECT_EQ(host.Only("broke").size(), 1u);
  EXPECT_EQ(m.hand().Cash, 1000);
  EXPECT_EQ(m.stats().HandsPlayed, 0);
}

// Cash is zero when this hand is settled, but the aces pay $1. Being broke has to be judged with
// the win included, or this player would lose the game.
TEST_F(Machine, AWinWithNoCashLeftIsNoBrokeGame) {
  Rig(m).hand().Cash = 1;
  m.BetOne();
  Stack({"AS", "AD", "6C", "8H", "TS"});
  m.DealOrDraw();
  m.HoldAll();
  m.DealOrDraw();
  EXPECT_TRUE(host.Only("broke").empty());
  EXPECT_EQ(m.hand().Cash, 1);
}

// Brings a round to the point where the machine asks its question. The win then waits in Win and
// is not yet in Cash. At the offer key 2 means "YES" and key 4 "NO"; after "YES" the keys 2 to 5
// pick the card in that position.
class DoubleOrNothing : public Machine {
 protected:
  // Plays a round that wins $10: two pairs at $5 in Jacks or Better.
  void WinTen() {
    // Has to be on before the last draw, which is where a win is either offered or counted
    // straight away.
    m.options().double_or_nothing = true;
    m.BetMax();
    Stack({"KS", "KD", "4C", "4H", "9S"});
    m.DealOrDraw();
    m.HoldAll();
    m.DealOrDraw();
  }
  // The dealer's card and the four to pick from, for the next "YES".
  void StackPick(std::initializer_list<const char*> cards) { Stack(cards); }
};

TEST_F(DoubleOrNothing, TheOfferNamesTheWinAndItsDouble) {
  WinTen();
  EXPECT_EQ(m.round().Win, 10);
  // The $10 is still at stake, so Cash shows just the $5 taken by the bet. After "NO" the same win
  // is counted in: 995 + 10 = 1005.
  EXPECT_EQ(m.hand().Cash, 995);
  EXPECT_EQ(m.table().message, "Double or Nothing from 10 to 20. Yes or No?");
  EXPECT_EQ(m.table().pos[2].hold_caption, "YES");
  EXPECT_EQ(m.table().pos[4].hold_caption, "NO");
  EXPECT_FALSE(m.table().pos[1].hold_visible);
  EXPECT_FALSE(m.table().pos[3].hold_visible);
  EXPECT_FALSE(m.table().hold_all_visible);
  EXPECT_FALSE(m.table().deal_enabled);
  EXPECT_FALSE(m.table().bet_more_enabled);
  EXPECT_EQ(m.stats().DoNOffers, 1);
  EXPECT_EQ(m.table().shown_credits, 10);
  m.ClickHoldButton(1);  // hidden
  m.ClickCard(3);        // cards take no clicks during the offer
  EXPECT_EQ(m.table().message, "Double or Nothing from 10 to 20. Yes or No?");
  m.KeyPress('4');  // "NO"
  EXPECT_EQ(host.Only("event").back(), "event You win");
  EXPECT_EQ(m.hand().Cash, 1005);
  EXPECT_EQ(m.table().message, "");
  EXPECT_EQ(m.stats().HandsWon, 1);
  EXPECT_EQ(m.stats().HandsPlayed, 1);
  EXPECT_TRUE(m.table().pos[1].hold_visible);
}

TEST_F(DoubleOrNothing, WinsTiesAndALossInAChain) {
  WinTen();
  // The first card is the dealer's and lies open in position 1. The other four go face down to
  // positions 2 to 5.
  StackPick({"7S", "8D", "2C", "3C", "4C"});
  m.KeyPress('2');  // "YES"
  EXPECT_TRUE(m.round().DoubleOrNothingPick);
  EXPECT_FALSE(m.hand().FaceDown[1]);
  for (int p = 2; p <= 5; ++p) {
    EXPECT_EQ(m.table().pos[p].hold_caption, "Pick Me!");
    EXPECT_TRUE(m.table().pos[p].hold_enabled);
    EXPECT_TRUE(m.hand().FaceDown[p]);
  }
  m.ClickCard(2);  // 8 beats 7
  EXPECT_EQ(m.round().Win, 20);
  EXPECT_EQ(m.table().message, "Double or Nothing from 20 to 40. Yes or No?");
  for (int p = 3; p <= 5; ++p) EXPECT_FALSE(m.hand().FaceDown[p]);  // the others were shown
  StackPick({"7S", "7D", "2C", "3C", "4C"});
  m.KeyPress('2');
  // The same key has two meanings here: the first press accepts the offer and this one picks the
  // card in position 2.
  m.KeyPress('2');  // a tie keeps the amount and repeats the offer
  EXPECT_EQ(m.round().Win, 20);
  EXPECT_EQ(m.table().message, "Double or Nothing from 20 to 40. Yes or No?");
  StackPick({"AS", "2D", "3C", "4C", "AD"});
  m.KeyPress('2');
  m.KeyPress('5');  // a picked ace ties the dealer's ace
  EXPECT_EQ(m.round().Win, 20);
  // The ace counts high, so the 3C in position 3 loses to it. The loss takes the whole $20, not
  // just the last doubling.
  StackPick({"AS", "KD", "3C", "4C", "5D"});
  m.KeyPress('2');
  host.log.clear();
  m.KeyPress('3');  // lost
  EXPECT_EQ(host.Only("event"), std::vector<std::string>{"event You Lose"});
  EXPECT_EQ(m.round().Win, 0);
  EXPECT_EQ(m.hand().Cash, 995);
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_EQ(m.stats().HandsPlayed, 1);
  // The poker hand itself was a winner, but a hand counts as won only when its win reaches Cash.
  // The ties count as played and not as won, which gives one won of four.
  EXPECT_EQ(m.stats().HandsWon, 0);
  EXPECT_EQ(m.stats().DoNPlayed, 4);
  EXPECT_EQ(m.stats().DoNWon, 1);
  EXPECT_EQ(m.table().statistics.substr(0, 38), "Hands Won: 0/1    DoubleDowns Won: 1/4");
}

TEST_F(DoubleOrNothing, ThreeWonPicksFromFiveGiveForty) {
  m.options().double_or_nothing = true;
  m.BetMax();
  Stack({"JS", "JD", "4C", "7H", "9S"});
  m.DealOrDraw();
  m.HoldAll();
  m.DealOrDraw();
  ASSERT_EQ(m.round().Win, 5);
  std::vector<std::string> offers{m.table().message};
  for (int i = 0; i < 3; ++i) {
    // Each pass beats the dealer's three with the nine in position 4, so $5 becomes 10, 20 and
    // then 40. The first entry in offers was noted before the loop, which makes offers[1] the one
    // after the first win.
    StackPick({"3S", "9D", "9C", "9H", "9S"});
    m.KeyPress('2');
    m.KeyPress('4');
    offers.push_back(m.table().message);
  }
  EXPECT_EQ(m.round().Win, 40);
  EXPECT_EQ(offers.back(), "Double or Nothing from 40 to 80. Yes or No?");
  EXPECT_EQ(offers[1], "Double or Nothing from 10 to 20. Yes or No?");
  // With the offer showing again, this key is "NO" and no longer a pick. The hand counts as won
  // once, however many picks came before.
  m.KeyPress('4');
  EXPECT_EQ(m.hand().Cash, 995 + 40);
  EXPECT_EQ(m.stats().HandsWon, 1);
  EXPECT_EQ(m.stats().DoNWon, 3);
}

TEST_F(DoubleOrNothing, DeucesAreLowAndJokersAreSkipped) {
  m.SelectGame(kJokersWild);
  m.options().double_or_nothing = true;
  m.BetMax();
  Stack({"KS", "KD", "4C", "4H", "9S"});
  m.DealOrDraw();
  m.HoldAll();
  m.DealOrDraw();
  ASSERT_EQ(m.round().Win, 5);
  // Seven cards are stacked for five places: each joker is passed over and the next card takes its
  // place. The deuce then ranks below the three.
  StackPick({"JK1", "3S", "JK2", "2D", "4C", "5C", "6C"});
  m.KeyPress('2');
  EXPECT_EQ(m.hand().Cards[1], C("3S"));
  EXPECT_EQ(m.hand().Cards[2], C("2D"));
  m.KeyPress('2');  // the deuce loses to the three
  EXPECT_EQ(m.round().Win, 0);
  EXPECT_EQ(m.table().message, "You Lose!");
}

TEST_F(DoubleOrNothing, ALostPickWithNoCashLeftOpensNoBrokeDialog) {
  // Exactly enough for the $5 bet of WinTen, so the purse is empty while the win is being offered.
  Rig(m).hand().Cash = 5;
  WinTen();
  ASSERT_EQ(m.hand().Cash, 0);
  StackPick({"AS", "KD", "3C", "4C", "5D"});
  m.KeyPress('2');
  m.KeyPress('2');
  EXPECT_TRUE(host.Only("broke").empty());
  EXPECT_EQ(m.hand().Cash, 0);
  m.BetOne();
  EXPECT_EQ(m.hand().Bet, 0);  // nothing left to bet until New Game
}

TEST_F(Machine, TheClockStartsWithTheFirstBetAndTheLineChangesItsWording) {
  // Time passes before any bet. The tick must not measure it, since the playing time begins only
  // with the first bet.
  host.now += 100;
  m.GameClockTick();  // not started: the time stays zero
  EXPECT_EQ(m.table().statistics.substr(m.table().statistics.size() - 8), "00:00:00");
  m.BetOne();
  EXPECT_TRUE(m.table().game_timer_enabled);
  m.DealOrDraw();
  m.DealOrDraw();
  EXPECT_NE(m.table().statistics.find("DoubleDowns Won: "), std::string::npos);
  // One more second is enough for the line to change to its other wording for the same figures.
  host.Delay(1.0);
  EXPECT_NE(m.table().statistics.find("Double or Nothings Won: "), std::string::npos);
  // 3665 s are one hour, one minute and five seconds. The formatter below takes days, so 1 + 1/24
  // is 25 hours and shows as one.
  host.now = m.stats().StartTime + 3665;
  m.GameClockTick();
  EXPECT_EQ(m.table().statistics.substr(m.table().statistics.size() - 8), "01:01:05");
  EXPECT_EQ(FormatPlayingTime(1.0 + 1.0 / 24), "01:00:00");  // hours wrap after a day
}

TEST_F(Machine, SpeechSaysTheNamesAndMessagesUnlessSoundIsOff) {
  m.options().read_by_speech = true;
  m.SelectGame(kTensOrBetter);
  m.BetOne();
  Stack({"TS", "TD", "4C", "7H", "9S"});
  m.DealOrDraw();
  m.HoldAll();
  m.DealOrDraw();
  EXPECT_EQ(host.Only("say"), (std::vector<std::string>{"say Tens or Better", "say Tens or Better",
                                                        "say Tens or Better", "say You Win!"}));
  // Five cards are read out at the deal. With all of them held, the draw deals no card to read.
  EXPECT_EQ(host.Only("read").size(), 5u);
  host.log.clear();
  // Speech stays switched on, so the silence below comes from this option alone, whatever cards
  // the unstacked round brings.
  m.options().sound_none = true;
  m.SelectGame(kJacksOrBetter);
  m.BetOne();
  m.DealOrDraw();
  m.DealOrDraw();
  EXPECT_TRUE(host.Only("say").empty());
}

TEST_F(Machine, RestoresASavedGameAndSavesItBackWithTheResetHand) {
  MachineRecord saved;
  saved.Cash = 2500;
  saved.Bet = 3;
  saved.Game = kDeucesWild;
  saved.HandsPlayed = 40;
  saved.HandsWon = 12;
  saved.DoNPlayed = 5;
  saved.DoNWon = 2;
  saved.DoNOffers = 7;
  saved.Elapsed = 0.25;
  saved.DoubleOrNothing = saved.DoubleDraw = saved.Flip = true;
  saved.WipeNo = 45;
  saved.JackpotOn = true;
  saved.Jackpot = 5150;
  // Loading ends with a reset of the round, so the machine is ready to deal whatever the saved
  // round had reached.
  m.Restore(saved);
  EXPECT_EQ(m.game_id(), kDeucesWild);
  EXPECT_EQ(m.table().caption, "Tarvolin - Deuces Wild");
  EXPECT_TRUE(m.round().DoubleDraw);
  EXPECT_TRUE(m.round().ReadyToDeal);
  EXPECT_TRUE(m.table().jackpot_timer_enabled);
  EXPECT_EQ(m.table().grid.cells[1][5], "$5150");

  MachineRecord expected = saved;
  expected.HandsPlayed = 41;  // the reset after loading counts the hand that was in play
  expected.Bet = 0;           // and takes the bet back to nothing
  const MachineRecord again = m.Save();
  // Cash stays at 2500: the reset drops the saved $3 bet without paying it back.
  EXPECT_EQ(again.Cash, expected.Cash);
  EXPECT_EQ(again.Bet, expected.Bet);
  EXPECT_EQ(again.Game, expected.Game);
  EXPECT_EQ(again.HandsPlayed, expected.HandsPlayed);
  EXPECT_EQ(again.HandsWon, expected.HandsWon);
  EXPECT_EQ(again.DoNPlayed, expected.DoNPlayed);
  EXPECT_EQ(again.DoNWon, expected.DoNWon);
  EXPECT_EQ(again.DoNOffers, expected.DoNOffers);
  EXPECT_DOUBLE_EQ(again.Elapsed, expected.Elapsed);
  EXPECT_TRUE(again.DoubleOrNothing && again.DoubleDraw && again.Flip && again.JackpotOn);
  EXPECT_EQ(again.WipeNo, 45);
  EXPECT_EQ(again.Jackpot, expected.Jackpot);
}

}  // namespace
}  // namespace tarvolin
