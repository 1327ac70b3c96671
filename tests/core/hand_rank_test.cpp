/*
 * Checks how five cards are ranked under each game's wild cards. Chosen hands pin down the rules
 * one by one, and a full count of the 52-card deck is held against the known poker frequencies.
 * AnalyseHand is then compared with AnalyseHandByRules on every hand of 54 cards, on odd input and
 * from several threads. Those comparisons show only that the two agree, so the fixed expectations
 * are what tie them to poker.
 */
#include "core/hand_rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "support/cards.h"

namespace tarvolin {
namespace {

using test::C;

struct HandCase {
  GameId game;
  const char* cards[5];
  HandRank want;
};

// A wild card counts as whatever gives the best rank. Three deuces with 5C 7C make a straight
// flush, but with 5C KC the gap is too wide and four of a kind is left. The rank does not depend
// on what the game pays: a pair of tens is reported as such in Jacks or Better too.
TEST(AnalyseHand, RanksHandsOfEveryGame) {
  const HandCase cases[] = {
      // Natural games.
      {kJacksOrBetter, {"TH", "JH", "QH", "KH", "AH"}, HAND_ROYAL_NATURAL},
      {kJacksOrBetter, {"AS", "2S", "3S", "4S", "5S"}, HAND_STRAIGHT_FLUSH},
      {kJacksOrBetter, {"AS", "2D", "3S", "4S", "5S"}, HAND_STRAIGHT},
      {kJacksOrBetter, {"TS", "JD", "QS", "KS", "AS"}, HAND_STRAIGHT},
      {kJacksOrBetter, {"QS", "KD", "AS", "2S", "3S"}, HAND_NONE},  // no wrap-around
      {kJacksOrBetter, {"KS", "KD", "AS", "AD", "3S"}, HAND_TWO_PAIR},
      {kJacksOrBetter, {"KS", "KD", "KC", "AD", "AS"}, HAND_FULL_HOUSE},
      {kJacksOrBetter, {"3S", "3D", "KC", "KD", "KS"}, HAND_FULL_HOUSE},
      {kJacksOrBetter, {"9S", "9D", "9C", "9H", "2S"}, HAND_FOUR},
      {kJacksOrBetter, {"9S", "9D", "9C", "4H", "2S"}, HAND_THREE},
      {kJacksOrBetter, {"2H", "7H", "9H", "JH", "KH"}, HAND_FLUSH},
      {kJacksOrBetter, {"TS", "TD", "2C", "5H", "8S"}, HAND_PAIR_TENS},
      {kJacksOrBetter, {"QS", "QD", "2C", "5H", "8S"}, HAND_PAIR_JACKS},
      {kJacksOrBetter, {"AS", "AD", "2C", "5H", "8S"}, HAND_PAIR_KINGS},
      {kJacksOrBetter, {"9S", "9D", "2C", "5H", "KS"}, HAND_LOW_PAIR},
      {kTensOrBetter, {"TS", "TD", "2C", "5H", "8S"}, HAND_PAIR_TENS},
      // Deuces Wild.
      {kDeucesWild, {"2S", "2H", "2D", "2C", "9H"}, HAND_FOUR_DEUCES},
      {kDeucesWild, {"2S", "2H", "2D", "5C", "KC"}, HAND_FOUR},
      {kDeucesWild, {"2S", "2H", "2D", "5C", "7C"}, HAND_STRAIGHT_FLUSH},
      {kDeucesWild, {"2S", "2H", "KC", "KD", "7H"}, HAND_FOUR},
      {kDeucesWild, {"2S", "KC", "KD", "7H", "7S"}, HAND_FULL_HOUSE},
      {kDeucesWild, {"2S", "2H", "2D", "KC", "KH"}, HAND_FIVE},
      {kDeucesWild, {"2S", "TH", "JH", "QH", "AH"}, HAND_ROYAL_WILD},
      {kDeucesWild, {"2S", "2H", "KD", "QD", "AD"}, HAND_ROYAL_WILD},
      {kDeucesWild, {"2S", "2H", "2C", "KD", "AD"}, HAND_ROYAL_WILD},
      {kDeucesWild, {"2S", "3H", "4D", "5C", "7H"}, HAND_STRAIGHT},
      {kDeucesWild, {"2S", "AH", "3D", "4C", "5H"}, HAND_STRAIGHT},
      {kDeucesWild, {"2S", "9H", "3D", "JC", "5H"}, HAND_PAIR_JACKS},  // pairs the jack
      // Joker Wild and Jokers Wild.
      {kJokerWild, {"JS", "QS", "KS", "AS", "JK1"}, HAND_ROYAL_WILD},
      {kJokerWild, {"9S", "QS", "KS", "AS", "JK1"}, HAND_FLUSH},
      {kJokersWild, {"KC", "7D", "4H", "9S", "JK1"}, HAND_PAIR_KINGS},
      {kJokersWild, {"7D", "4H", "3C", "2S", "JK2"}, HAND_LOW_PAIR},
      {kJokersWild, {"7D", "4H", "3C", "5S", "JK2"}, HAND_STRAIGHT},
      {kJokersWild, {"7D", "7H", "7C", "JK1", "JK2"}, HAND_FIVE},
      {kJokersWild, {"7D", "7H", "2C", "JK1", "JK2"}, HAND_FOUR},
      {kJokersWild, {"7D", "8H", "KC", "JK1", "JK2"}, HAND_THREE},
      {kJokersWild, {"5D", "5H", "8C", "8S", "KD"}, HAND_TWO_PAIR},
      {kJokersWild, {"5D", "5H", "8C", "8S", "JK1"}, HAND_FULL_HOUSE},
      {kJokersWild, {"QD", "KD", "JK1", "JK2", "AD"}, HAND_ROYAL_WILD},
      // One-eyed games.
      {kOneEyedKing, {"TD", "JD", "QD", "AD", "KD"}, HAND_ROYAL_NATURAL},
      {kOneEyedKing, {"TS", "JS", "QS", "AS", "KD"}, HAND_ROYAL_WILD},
      {kOneEyedKing, {"KS", "KD", "4C", "5H", "8S"}, HAND_PAIR_KINGS},  // K♦ pairs the K♠
      {kOneEyedJacks, {"TS", "JS", "QS", "KS", "AS"}, HAND_ROYAL_WILD},
      {kOneEyedJacks, {"TH", "JH", "QH", "KH", "AH"}, HAND_ROYAL_WILD},
      {kOneEyedJacks, {"TD", "JD", "QD", "KD", "AD"}, HAND_ROYAL_NATURAL},
      {kOneEyedJacks, {"JS", "JH", "4D", "4C", "9S"}, HAND_FOUR},
  };
  for (const HandCase& c : cases) {
    FiveCards cards;
    for (int i = 0; i < 5; ++i) cards[i] = C(c.cards[i]);
    EXPECT_EQ(AnalyseHand(cards, c.game), c.want)
        << "game " << c.game << ": " << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " "
        << c.cards[3] << " " << c.cards[4] << " gave " << HandRankName(AnalyseHand(cards, c.game));
  }
}

TEST(AnalyseHand, WildCardsOfEachGame) {
  for (CardCode code = 1; code <= 54; ++code) {
    // Jokers have no rank or suit to decompose, so zeros keep the deuce test below from matching
    // them.
    const RankSuit rs = code <= 52 ? Decompose(code) : RankSuit{0, 0};
    // A joker code is wild even in a game whose deck holds none.
    EXPECT_EQ(IsWild(code, kJacksOrBetter), code > 52);
    EXPECT_EQ(IsWild(code, kDeucesWild), code > 52 || rs.rank == 2) << code;
    // 11 is the jack of spades and 50 the jack of hearts; the other two jacks stay natural.
    EXPECT_EQ(IsWild(code, kOneEyedJacks), code > 52 || code == 11 || code == 50) << code;
    EXPECT_EQ(IsWild(code, kOneEyedKing), code > 52 || code == 26) << code;
  }
  // The ace ranks above the king, at 14, though its code comes first in the suit. 41 is the second
  // heart, so its rank is 2.
  EXPECT_EQ(CardRank(1, kJacksOrBetter), 14);
  EXPECT_EQ(CardRank(13, kJacksOrBetter), 13);
  EXPECT_EQ(CardRank(41, kJacksOrBetter), 2);
}

// Every five-card hand of a 52-card deck without wild cards falls into the classes of poker
// with their well-known frequencies.
TEST(AnalyseHand, ClassifiesEveryNaturalHandAsPokerCountsThem) {
  std::map<HandRank, int> count;
  FiveCards h;
  // Each loop starts above the one outside it, so each of the 2,598,960 sets of five cards comes
  // up once, in ascending order.
  for (int a = 1; a <= 52; ++a)
    for (int b = a + 1; b <= 52; ++b)
      for (int c = b + 1; c <= 52; ++c)
        for (int d = c + 1; d <= 52; ++d)
          for (int e = d + 1; e <= 52; ++e) {
            h = {CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)};
            ++count[AnalyseHand(h, kJacksOrBetter)];
          }
  // The classes do not overlap. Of the 40 straight flushes 4 are royal, which leaves 36, and the
  // same 40 are taken out of the flushes (5148 - 40) and the straights (10240 - 40).
  EXPECT_EQ(count[HAND_ROYAL_NATURAL], 4);
  EXPECT_EQ(count[HAND_STRAIGHT_FLUSH], 36);
  EXPECT_EQ(count[HAND_FOUR], 624);
  EXPECT_EQ(count[HAND_FULL_HOUSE], 3744);
  EXPECT_EQ(count[HAND_FLUSH], 5108);
  EXPECT_EQ(count[HAND_STRAIGHT], 10200);
  EXPECT_EQ(count[HAND_THREE], 54912);
  EXPECT_EQ(count[HAND_TWO_PAIR], 123552);
  // One rank makes 84480 pairs: 6 pairs of suits, 220 choices of three other ranks and 64 of their
  // suits. Kings and aces share this class, jacks and queens the next, tens stand alone, and twos
  // to nines make the eight low ranks.
  EXPECT_EQ(count[HAND_PAIR_KINGS], 2 * 84480);
  EXPECT_EQ(count[HAND_PAIR_JACKS], 2 * 84480);
  EXPECT_EQ(count[HAND_PAIR_TENS], 84480);
  EXPECT_EQ(count[HAND_LOW_PAIR], 8 * 84480);
  EXPECT_EQ(count[HAND_NONE], 1302540);
  // Asks whether the keys exist, since reading them with [] would insert them.
  EXPECT_EQ(count.count(HAND_FIVE) + count.count(HAND_ROYAL_WILD) + count.count(HAND_FOUR_DEUCES),
            0u);
}

// The tables answer as the rules do on every hand of the 54 cards (a superset of every game's
// deck, so jokers in a 52-card game too), in any order of the cards.
TEST(AnalyseHand, EqualsTheRulesOnEveryHandOfEveryGame) {
  // The fixed seed repeats the same card orders on each run.
  std::mt19937 shuffle(16);
  for (GameId game = 1; game <= kGameCount; ++game) {
    // Differences are counted and reported once per game, as a failure for each of the 3,162,510
    // hands could drown the output.
    long differ = 0;
    FiveCards first_difference{};
    FiveCards h;
    for (int a = 1; a <= 54; ++a)
      for (int b = a + 1; b <= 54; ++b)
        for (int c = b + 1; c <= 54; ++c)
          for (int d = c + 1; d <= 54; ++d)
            for (int e = d + 1; e <= 54; ++e) {
              h = {CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)};
              // Shuffles only the hands whose last card is 16, 32 or 48, which samples other
              // orders without paying for a shuffle on each hand.
              if ((e & 15) == 0) std::shuffle(h.begin(), h.end(), shuffle);
              // The counter goes up only when the answers differ, because && stops before it
              // otherwise, so the first differing hand is the one kept.
              if (AnalyseHand(h, game) != AnalyseHandByRules(h, game) && differ++ == 0) {
                first_difference = h;
              }
            }
    EXPECT_EQ(differ, 0) << "game " << game << ", first at " << first_difference[0] << " "
                         << first_difference[1] << " " << first_difference[2] << " "
                         << first_difference[3] << " " << first_difference[4];
  }
}

// Codes outside 1..54, a repeated card and a game outside 1..8 get the rules' own answer.
TEST(AnalyseHand, AnswersOddInputAsTheRulesDo) {
  const FiveCards odd[] = {
      {0, 1, 2, 3, 4},     {55, 10, 11, 12, 13}, {1, 1, 14, 14, 27},
      {10, 10, 11, 12, 1}, {2, 2, 2, 2, 2},      {-3, 5, 6, 7, 8},
  };
  // Runs from one below the first game to one above the last.
  for (GameId game = 0; game <= kGameCount + 1; ++game) {
    for (const FiveCards& h : odd) {
      EXPECT_EQ(AnalyseHand(h, game), AnalyseHandByRules(h, game))
          << "game " << game << ": " << h[0] << " " << h[1] << " " << h[2] << " " << h[3] << " "
          << h[4];
    }
  }
  // Spades from ten to ace. The jack of spades is wild in One-Eyed Jacks, so a natural royal shows
  // that an unknown game gets no such wild card.
  const FiveCards royal = {10, 11, 12, 13, 1};
  EXPECT_EQ(AnalyseHand(royal, 99), HAND_ROYAL_NATURAL);
}

// Threads asking about a game for the first time at once all get the table's answers.
TEST(AnalyseHand, FirstUseFromManyThreads) {
  std::vector<std::thread> threads;
  // One counter per thread, sized before any thread starts, so no two threads write to the same
  // element and no lock is needed. They are read only after the joins.
  std::vector<int> wrong(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &wrong] {
      for (GameId game = 1; game <= kGameCount; ++game) {
        // 20, 33 and 46 are the other three sevens and 53 is a joker, so the thread with t = 6
        // adds the seven of spades and holds five of a kind.
        const FiveCards h = {CardCode(1 + t), 20, 33, 46, 53};
        wrong[t] += AnalyseHand(h, game) != AnalyseHandByRules(h, game);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(std::count(wrong.begin(), wrong.end(), 0), 8);
}

}  // namespace
}  // namespace tarvolin
