/*
 * Checks the strategy calculations against slower counts that share little with them. GameTables
 * supplies the tables of a game, RankHolds values the 32 ways to hold a hand, and BruteHoldValue
 * repeats that value by dealing every possible draw. Further tests check the numbering of card
 * sets and the grouping of hands by suit, on which the average return of a whole game rests, and
 * then that return, the break-even jackpot and the double-draw table. A hold is a five-bit mask in
 * which bit i keeps card i of the hand, so the order of the cards matters to the expected masks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/card_sets.h"
#include "core/hold_values.h"
#include "core/machine_return.h"
#include "core/parallel_for.h"
#include "core/strategy_tables.h"
#include "core/suit_symmetry.h"
#include "support/cards.h"

namespace tarvolin {
namespace {

using test::C;

// Taking a reference to an array of five makes the compiler reject any other number of names.
FiveCards Hand(const char* const (&names)[5]) {
  FiveCards h;
  for (int i = 0; i < 5; ++i) h[i] = C(names[i]);
  return h;
}

// The plain reference: every completion of the hold drawn from the rest of the deck, ranked by
// the evaluator and paid from the table.
double BruteHoldValue(GameId game, const FiveCards& hand, uint8_t held, const Stakes& stakes,
                      const std::vector<CardCode>& dead = {}) {
  // Leaves out the five cards of the hand, including those about to be discarded, and any dead
  // cards. A 52-card game thus has 47 cards to draw from, fewer when some are dead.
  std::vector<CardCode> deck;
  for (CardCode c = 1; c <= GetGameInfo(game).deck_size; ++c) {
    if (std::find(hand.begin(), hand.end(), c) == hand.end() &&
        std::find(dead.begin(), dead.end(), c) == dead.end()) {
      deck.push_back(c);
    }
  }
  // Kept cards are packed to the front and drawn ones fill the places from kept onward. Cards can
  // change position this way, which is fine as long as their rank does not depend on the order.
  FiveCards final_hand;
  int kept = 0;
  for (int i = 0; i < 5; ++i) {
    if (held >> i & 1) final_hand[kept++] = hand[i];
  }
  const int draw = 5 - kept;
  double sum = 0;
  int64_t count = 0;
  std::vector<int> pick(draw);
  // The smallest choice of positions comes first: 0, 1, 2 for a draw of three.
  for (int i = 0; i < draw; ++i) pick[i] = i;
  const int n = static_cast<int>(deck.size());
  while (true) {
    for (int i = 0; i < draw; ++i) final_hand[kept + i] = deck[pick[i]];
    const auto paying = PayingRow(game, AnalyseHand(final_hand, game));
    // A hand that pays nothing adds no money but is still counted, since the result is an average
    // over all draws.
    if (paying) sum += static_cast<double>(stakes.RowPay(game, paying->row));
    ++count;
    // Steps to the next ascending choice: the rightmost index that can still grow moves up by one
    // and those after it follow directly. Drawing two from 47, {0, 46} is followed by {1, 2}. When
    // none can grow, all choices are done. With all five held there is nothing to draw, so the
    // loop runs once and counts the hand as it stands.
    int i = draw - 1;
    while (i >= 0 && pick[i] == n - draw + i) --i;
    if (i < 0) break;
    ++pick[i];
    for (int j = i + 1; j < draw; ++j) pick[j] = pick[j - 1] + 1;
  }
  // The average is in dollars for the whole bet, not per dollar staked.
  return sum / static_cast<double>(count);
}

struct HandCase {
  GameId game;
  const char* cards[5];
};

// Wild royals, four deuces, jokers, one-eyed cards, kickers that matter, hands that pay nothing.
const HandCase kHands[] = {
    {kJacksOrBetter, {"AS", "KS", "QS", "JS", "9D"}},
    {kJacksOrBetter, {"JD", "QD", "5S", "5C", "9H"}},
    {kJacksOrBetter, {"9S", "TS", "JS", "QS", "KS"}},
    {kTensOrBetter, {"TS", "TD", "4C", "7H", "9S"}},
    {kTensOrBetter, {"AH", "KD", "2C", "7H", "9S"}},
    {kTwoPairs, {"AS", "AD", "4C", "7H", "9S"}},
    {kTwoPairs, {"3S", "3D", "4C", "4H", "KS"}},
    {kDeucesWild, {"2S", "2D", "2C", "2H", "7S"}},
    {kDeucesWild, {"2S", "TH", "JH", "QH", "KH"}},
    {kDeucesWild, {"2S", "5H", "5C", "9D", "KS"}},
    {kJokersWild, {"JK1", "JK2", "3S", "7D", "9C"}},
    {kJokersWild, {"JK2", "AS", "AD", "4C", "8H"}},
    {kJokersWild, {"JK1", "TS", "JS", "QS", "4H"}},
    {kOneEyedJacks, {"JS", "JH", "AS", "KS", "QS"}},
    {kOneEyedJacks, {"JH", "2D", "7C", "9H", "KD"}},
    {kJokerWild, {"JK1", "TS", "JS", "QS", "KS"}},
    {kJokerWild, {"JK1", "2C", "5D", "9S", "KH"}},
    {kOneEyedKing, {"KD", "TD", "JD", "QD", "AD"}},
    {kOneEyedKing, {"KD", "TS", "JS", "QS", "AS"}},
    {kOneEyedKing, {"KD", "5C", "5S", "8H", "2D"}},
};

TEST(Strategy, SetIndicesNumberTheSetsInOrder) {
  // Walking the sets of k cards in order, unranking each index and ranking each set agree.
  for (int k = 1; k <= 5; ++k) {
    int s[5];
    // Starts with the set {0, ..., k-1}, which has index 0. Sets are ordered by their highest
    // member, so an index does not depend on the size of the deck. For k = 5 there are C(12, 5) =
    // 792 sets below member 12, and index 792 is the first that contains it. C in card_sets counts
    // combinations, unlike the C that reads a card's name.
    card_sets::FirstSetWithTop(s, k, k - 1);
    for (int64_t index = 0; index < card_sets::C(12, k); ++index, card_sets::NextSet(s, k)) {
      int back[5];
      card_sets::SetOfIndex(index, k, back);
      ASSERT_TRUE(std::equal(s, s + k, back)) << "k " << k << " index " << index;
      ASSERT_EQ(StrategyTables::SetIndex(s, k), index);
      for (int i = 1; i < k; ++i) ASSERT_LT(s[i - 1], s[i]);
    }
    EXPECT_EQ(s[k - 1], 12);  // the first set of 13 cards comes after the last of 12
  }
}

class EveryGame : public testing::TestWithParam<int> {};

TEST_P(EveryGame, HoldValuesEqualThePlainCount) {
  const GameId game = static_cast<GameId>(GetParam());
  const auto tables = GameTables(game);
  Stakes stakes;
  stakes.bet = 5;
  // Differs from the starting 4000, so a value worked out with a fixed jackpot would not match at
  // this $5 bet.
  stakes.jackpot = 4321;
  for (const HandCase& c : kHands) {
    if (c.game != game) continue;
    const FiveCards hand = Hand(c.cards);
    const HoldValues holds = RankHolds(*tables, hand, stakes);
    // The holds come best first, not in order of their masks, so each one is checked through the
    // mask it carries.
    for (int i = 0; i < 32; ++i) {
      SCOPED_TRACE(std::string(c.cards[0]) + " ... hold " + std::to_string(holds[i].held));
      EXPECT_NEAR(holds[i].value, BruteHoldValue(game, hand, holds[i].held, stakes), 1e-9);
      if (i > 0) {
        EXPECT_GE(holds[i - 1].value, holds[i].value);
      }
    }
    EXPECT_DOUBLE_EQ(BestHoldValue(*tables, hand, stakes), holds[0].value);
  }
}

TEST_P(EveryGame, SuitClassesCoverEveryHandOnce) {
  const GameId game = static_cast<GameId>(GetParam());
  const int deck = GetGameInfo(game).deck_size;
  const SuitSymmetry symmetry(game, deck);
  // One counter for each possible hand, found by its set index: 2,598,960 of them for a 52-card
  // deck.
  std::vector<uint8_t> seen(card_sets::C(deck, 5), 0);
  int64_t weights = 0;
  symmetry.ForEachClass(1, [&](int, const int* cards, int32_t index, int weight) {
    weights += weight;
    EXPECT_EQ(StrategyTables::SetIndex(cards, 5), index);
    std::vector<int32_t> images;
    symmetry.ForEachImage(cards, [&](int32_t image) { images.push_back(image); });
    // Exchanging suits can turn a hand into itself or give the same hand twice, so repeats are
    // removed before the number of images is compared with the weight.
    std::sort(images.begin(), images.end());
    images.erase(std::unique(images.begin(), images.end()), images.end());
    EXPECT_EQ(static_cast<int>(images.size()), weight);
    for (int32_t image : images) ++seen[image];
  });
  EXPECT_EQ(weights, card_sets::C(deck, 5));
  // The sum of the weights alone could hide one hand counted twice and another left out. A count
  // of exactly one everywhere rules that out.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<int64_t>(seen.size()));
}

INSTANTIATE_TEST_SUITE_P(Strategy, EveryGame, testing::Range(1, kGameCount + 1));

TEST(Strategy, SecondDrawLeavesTheFirstDiscardsOutOfTheDeck) {
  struct DeadCase {
    HandCase hand;
    std::vector<std::string> dead;
  };
  // The dead cards are chosen to matter. With JS and TS gone, the spade royal can no longer be
  // reached. In the second case one deuce is held and two are gone, which leaves a single one to
  // draw.
  const DeadCase cases[] = {
      {{kJacksOrBetter, {"AS", "KS", "QS", "4D", "9C"}}, {"JS", "TS", "2H"}},
      {{kDeucesWild, {"2S", "5H", "5C", "9D", "KS"}}, {"2D", "2C", "5D", "5S", "QH"}},
      {{kJokersWild, {"JK1", "AS", "7D", "4C", "8H"}}, {"JK2"}},
  };
  Stakes stakes;
  stakes.bet = 3;
  for (const DeadCase& c : cases) {
    const auto tables = GameTables(c.hand.game);
    const FiveCards hand = Hand(c.hand.cards);
    std::vector<CardCode> dead;
    for (const std::string& d : c.dead) dead.push_back(C(d));
    const HoldValues holds = RankHolds(*tables, hand, stakes, dead);
    for (const HoldValue& h : holds) {
      SCOPED_TRACE(std::string(c.hand.cards[0]) + " hold " + std::to_string(h.held));
      EXPECT_NEAR(h.value, BruteHoldValue(c.hand.game, hand, h.held, stakes, dead), 1e-9);
    }
  }
}

TEST(Strategy, TheLiveJackpotChangesTheBestHold) {
  // A king-high straight flush: kept at the starting jackpot, broken up for the royal draw when
  // the jackpot has grown far enough.
  const auto tables = GameTables(kJacksOrBetter);
  // Bit 0 is the nine, so the mask 0b11110 throws it away and hopes for the ace of spades. That is
  // one card in 47, worth about $85 on average from a jackpot of 4000 and about $255 from 12000.
  const FiveCards hand = Hand({"9S", "TS", "JS", "QS", "KS"});
  Stakes stakes;
  EXPECT_EQ(RankHolds(*tables, hand, stakes)[0].held, 0b11111);
  stakes.jackpot = 12000;
  const HoldValues big = RankHolds(*tables, hand, stakes);
  EXPECT_EQ(big[0].held, 0b11110);
  EXPECT_NEAR(big[0].value, BruteHoldValue(kJacksOrBetter, hand, 0b11110, stakes), 1e-9);
  // With the option off the machine pays 4000 whatever the jackpot shows.
  stakes.jackpot_on = false;
  EXPECT_EQ(RankHolds(*tables, hand, stakes)[0].held, 0b11111);
  // Below $5 the royal pays its row.
  stakes = {4, 1'000'000, true};
  EXPECT_EQ(stakes.RoyalPay(kJacksOrBetter), 1000);
}

TEST(Strategy, EqualHoldsComeInAFixedOrder) {
  // Four deuces in Jacks or Better: keeping the kicker or drawing to the four pays the same,
  // and many holds of the other cards tie; the order is more cards first, then the smaller mask.
  const auto tables = GameTables(kJacksOrBetter);
  const FiveCards hand = Hand({"2S", "2D", "2C", "2H", "7S"});
  const HoldValues holds = RankHolds(*tables, hand, Stakes{});
  EXPECT_EQ(holds[0].held, 0b11111);
  EXPECT_EQ(holds[1].held, 0b01111);
  // Compared exactly, without a tolerance. Every draw to the four deuces pays $125, so the average
  // must be 125 to the last bit.
  EXPECT_EQ(holds[0].value, 125.0);
  EXPECT_EQ(holds[1].value, 125.0);
  int ties = 0;
  for (int i = 1; i < 32; ++i) {
    // Only values that are equal to the last bit count as ties. For equal numbers of cards the
    // smaller mask leads, so 0b00011 comes before 0b00101.
    if (holds[i - 1].value != holds[i].value) continue;
    ++ties;
    const int a = HeldCount(holds[i - 1].held), b = HeldCount(holds[i].held);
    EXPECT_TRUE(a > b || (a == b && holds[i - 1].held < holds[i].held)) << i;
  }
  // Makes sure that the loop has met enough ties for its check to mean something.
  EXPECT_GT(ties, 10);
}

TEST(Strategy, BadCardsAreRefused) {
  const auto tables = GameTables(kJacksOrBetter);
  Stakes stakes;
  // A joker is no card of this 52-card deck. The cases after it are a card held twice, a dead card
  // that is also in the hand, a bet of zero and a negative jackpot.
  EXPECT_THROW(RankHolds(*tables, Hand({"JK1", "2D", "3C", "4H", "5S"}), stakes),
               std::invalid_argument);
  EXPECT_THROW(RankHolds(*tables, Hand({"2D", "2D", "3C", "4H", "5S"}), stakes),
               std::invalid_argument);
  const std::vector<CardCode> dead = {C("3C")};
  EXPECT_THROW(RankHolds(*tables, Hand({"2D", "7D", "3C", "4H", "5S"}), stakes, dead),
               std::invalid_argument);
  EXPECT_THROW(MachineReturn(tables, Stakes{0, 4000, true}, false), std::invalid_argument);
  EXPECT_THROW(RankHolds(*tables, Hand({"2D", "7D", "3C", "4H", "5S"}), Stakes{5, -1, true}),
               std::invalid_argument);
}

TEST(Strategy, TablesAreBuiltOnceWhoeverAsksFirst) {
  // Callers on several threads at once share one build of a game not built before.
  std::vector<std::shared_ptr<const StrategyTables>> got(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    // Each thread writes to its own element, so no lock is needed. The index is copied because the
    // loop changes it while the threads run.
    threads.emplace_back([&got, i] { got[i] = GameTables(kTwoPairs); });
  }
  // All threads must have finished before their results are read.
  for (std::thread& t : threads) t.join();
  for (const auto& t : got) {
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, got[0]);
  }
  EXPECT_EQ(GameTablesIfBuilt(kTwoPairs), got[0]);
  EXPECT_EQ(got[0]->game(), kTwoPairs);
}

TEST(Strategy, PublishedReturnsOfThreeTables) {
  Stakes stakes;  // $5, jackpot 4000
  // The return is a fraction of the bet, hence the factor of 100. The tolerances are half a unit
  // in the last decimal place given: four places for the first two games and two for the third.
  EXPECT_NEAR(100 * MachineReturn(GameTables(kJacksOrBetter), stakes, false), 99.5439, 5e-5);
  EXPECT_NEAR(100 * MachineReturn(GameTables(kDeucesWild), stakes, false), 100.7620, 5e-5);
  EXPECT_NEAR(100 * MachineReturn(GameTables(kTensOrBetter), stakes, false), 99.14, 5e-3);
}

TEST_P(EveryGame, HandsOfOneSuitClassAreWorthTheSame) {
  // Every image of a sample of classes, at a stake where the jackpot matters.
  const GameId game = static_cast<GameId>(GetParam());
  const auto tables = GameTables(game);
  const WinSums wins(*tables, Stakes{5, 9000, true});
  const SuitSymmetry symmetry(game, tables->deck_size());
  int checked = 0;
  symmetry.ForEachClass(1, [&](int, const int* cards, int32_t index, int) {
    // Takes roughly one class in 211, since valuing every image of every class would repeat far
    // more work than the check needs.
    if (index % 211 != 0) return;
    const double value = wins.BestHoldValue(cards);
    symmetry.ForEachImage(cards, [&](int32_t image) {
      int other[5];
      card_sets::SetOfIndex(image, 5, other);
      // Exact equality is meant: exchanging suits must not change even the last bit. A failure
      // here leaves just this callback, so the remaining images are still visited.
      ASSERT_EQ(wins.BestHoldValue(other), value) << "hand " << index << " image " << image;
      ++checked;
    });
  });
  EXPECT_GT(checked, 1000);
}

TEST(Strategy, ReturnOverClassesEqualsReturnOverEveryHand) {
  for (GameId game : {kOneEyedKing}) {
    const auto tables = GameTables(game);
    Stakes stakes;
    stakes.bet = 2;
    const WinSums wins(*tables, stakes);
    const int deck = tables->deck_size();
    const int workers = WorkerCount(0);
    std::vector<double> sums(workers, 0.0);
    // The work is split by the highest card of the hand. Item 0 takes the hands topped by the last
    // card of the deck, C(51, 4) = 249,900 of them for 52 cards, and the last item has the single
    // hand 0 to 4. Each worker adds to a sum of its own, so none waits for another.
    ParallelFor(deck - 4, workers, [&](int worker, int64_t item) {
      int s[5];
      const int top = deck - 1 - static_cast<int>(item);
      card_sets::FirstSetWithTop(s, 5, top);
      for (int64_t n = card_sets::C(top, 4); n > 0; --n, card_sets::NextSet(s, 5)) {
        sums[worker] += wins.BestHoldValue(s);
      }
    });
    double total = 0;
    for (double s : sums) total += s;
    // The total is divided by the number of hands and then by the $2 bet, because MachineReturn is
    // given per dollar staked.
    EXPECT_NEAR(MachineReturn(tables, stakes, false),
                total / static_cast<double>(card_sets::C(deck, 5)) / 2, 1e-10)
        << "game " << game;
  }
}

TEST(Strategy, BreakEvenJackpot) {
  const auto tables = GameTables(kJacksOrBetter);
  const auto jackpot = BreakEvenJackpot(tables, false);
  ASSERT_TRUE(jackpot);
  Stakes stakes;
  // The jackpot is a whole number of dollars, so the break-even point is tested from both sides:
  // rounded down the game still favours the house, and one dollar more brings it to at least 100
  // %.
  stakes.jackpot = static_cast<int32_t>(std::floor(*jackpot));
  EXPECT_LT(MachineReturn(tables, stakes, false), 1.0);
  stakes.jackpot += 1;
  EXPECT_GE(MachineReturn(tables, stakes, false), 1.0);
  EXPECT_GT(*jackpot, 4000);
  // A table that pays more than 100 % at the start breaks even below it.
  const auto deuces = BreakEvenJackpot(GameTables(kDeucesWild), false);
  ASSERT_TRUE(deuces);
  EXPECT_LT(*deuces, 4000);
}

TEST(Strategy, DoubleDrawFirstDrawAveragesTheBestSecondDraws) {
  // Each first-draw hold of two cards or more against the average of the single-draw best
  // values over its completions; holding all five leaves just the second draw.
  const auto tables = GameTables(kDeucesWild);
  Stakes stakes;
  const auto dd = DoubleDrawTable::Build(tables, stakes);
  const FiveCards hand = Hand({"2S", "5H", "5C", "9D", "KS"});
  std::vector<CardCode> rest;
  for (CardCode c = 1; c <= 52; ++c) {
    if (std::find(hand.begin(), hand.end(), c) == hand.end()) rest.push_back(c);
  }
  const HoldValues first = dd->RankHolds(hand);
  for (const HoldValue& h : first) {
    // Holding one card would mean C(47, 4) = 178,365 hands, each with its own best second hold to
    // find, and holding none about 1.5 million. With two held it is 16,215.
    if (HeldCount(h.held) < 2) continue;
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) {
      if (!(h.held >> i & 1)) out.push_back(i);
    }
    const int draw = static_cast<int>(out.size());
    double sum = 0;
    int64_t n = 0;
    // The first positions of this array are the first set for any number of cards drawn.
    int s[5] = {0, 1, 2, 3, 4};
    for (int64_t left = card_sets::C(47, draw); left > 0; --left) {
      FiveCards next = hand;
      for (int j = 0; j < draw; ++j) next[out[j]] = rest[s[j]];
      // No dead cards are passed, so the average values the second draw as if the cards thrown
      // away first could come back.
      sum += BestHoldValue(*tables, next, stakes);
      ++n;
      // With all five held there is one completion and no set to move on.
      if (draw > 0) card_sets::NextSet(s, draw);
    }
    EXPECT_NEAR(h.value, sum / static_cast<double>(n), 1e-9) << "hold " << int{h.held};
  }
  EXPECT_DOUBLE_EQ(dd->BestValue(hand), first[0].value);
  // Two draws are worth more than one.
  EXPECT_GT(first[0].value, BestHoldValue(*tables, hand, stakes));
  // Holding all five, the exact figure is the second draw alone.
  EXPECT_NEAR(ExactDoubleDrawHoldValue(*tables, hand, 0b11111, stakes),
              BestHoldValue(*tables, hand, stakes), 1e-12);
}

}  // namespace
}  // namespace tarvolin
