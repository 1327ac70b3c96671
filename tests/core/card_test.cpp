/*
 * Converts cards between their code, their rank and suit, and their printed name, and back again.
 * Codes run in blocks of thirteen for spades, diamonds, clubs and hearts, ace first in each, and
 * the two jokers follow at 53 and 54.
 */
#include "core/card.h"

#include <gtest/gtest.h>

#include "core/card_names.h"

namespace tarvolin {
namespace {

TEST(Card, DecomposesCodesIntoRankAndSuit) {
  struct Case {
    CardCode code;
    int rank, suit;
  };
  // Mostly the ends of the suit blocks, where an off-by-one shows first: 13 is still a spade king,
  // 14 already the diamond ace.
  for (const Case& c : {Case{1, 1, kSpades}, Case{11, 11, kSpades}, Case{13, 13, kSpades},
                        Case{14, 1, kDiamonds}, Case{26, 13, kDiamonds}, Case{27, 1, kClubs},
                        Case{39, 13, kClubs}, Case{50, 11, kHearts}, Case{52, 13, kHearts}}) {
    RankSuit rs = Decompose(c.code);
    EXPECT_EQ(rs.rank, c.rank) << c.code;
    EXPECT_EQ(rs.suit, c.suit) << c.code;
    EXPECT_EQ(MakeCard(rs.rank, rs.suit), c.code);
  }
}

TEST(CardNames, EveryCardReadsBackByItsNameAndNothingElseIsACard) {
  for (CardCode code = 1; code <= 54; ++code) {
    const std::string name = CardName(code);
    EXPECT_EQ(ParseCardName(name), code) << name;
  }
  EXPECT_EQ(CardName(1), "AS");
  EXPECT_EQ(CardName(36), "TC");
  EXPECT_EQ(CardName(52), "KH");
  // Reading is looser than writing: "10" passes for "T", and small letters pass too.
  EXPECT_EQ(ParseCardName("10h"), MakeCard(10, kHearts));
  EXPECT_EQ(ParseCardName("qd"), MakeCard(12, kDiamonds));
  EXPECT_EQ(ParseCardName("jk2"), kJoker2);
  for (const char* bad : {"", "S", "1S", "11S", "AX", "ASS", "JK", "JK3", "10", " AS"}) {
    EXPECT_EQ(ParseCardName(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(CardName(0), "");
  EXPECT_EQ(CardName(55), "");
}

}  // namespace
}  // namespace tarvolin
