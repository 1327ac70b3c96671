#include "core/card.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(Card, DecomposesCodesIntoRankAndSuit) {
  struct Case { CardCode code; int rank, suit; };
  for (const Case& c : {Case{1, 1, kSpades}, Case{11, 11, kSpades}, Case{13, 13, kSpades},
                        Case{14, 1, kDiamonds}, Case{26, 13, kDiamonds}, Case{27, 1, kClubs},
                        Case{39, 13, kClubs}, Case{50, 11, kHearts}, Case{52, 13, kHearts}}) {
    RankSuit rs = Decompose(c.code);
    EXPECT_EQ(rs.rank, c.rank) << c.code;
    EXPECT_EQ(rs.suit, c.suit) << c.code;
    EXPECT_EQ(MakeCard(rs.rank, rs.suit), c.code);
  }
}

}  // namespace
}  // namespace tarvolin
