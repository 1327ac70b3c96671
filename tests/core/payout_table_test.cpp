/*
 * Checks what each game pays and how its payout grid is filled and laid out. The grid's text, the
 * game records and PayingRow all number the paying rows from 1, with row 0 of the grid as the
 * heading. A hand's rank leads through PayingRow to a row and an event name, and the row gives the
 * amount for each bet.
 */
#include "core/payout_table.h"

#include <gtest/gtest.h>

#include "core/games.h"

namespace tarvolin {
namespace {

// Cells are addressed by row and then by bet, with the hand's name in column 0. An amount is the
// row's pay per dollar times the bet, except in the royal's $5 cell: 250 a dollar would give
// $1250, but the jackpot passed in stands there.
TEST(PayoutGrid, ShowsTheTableOfEachGameWithTheJackpotInItsCorner) {
  auto jacks = PayoutGridText(kJacksOrBetter, 4000);
  ASSERT_EQ(jacks.size(), 10u);
  EXPECT_EQ(jacks[0],
            (std::array<std::string, 6>{"Hand    /    Bet", "$1", "$2", "$3", "$4", "$5"}));
  EXPECT_EQ(jacks[1],
            (std::array<std::string, 6>{"Royal Flush", "$250", "$500", "$750", "$1000", "$4000"}));
  EXPECT_EQ(jacks[4][3], "$27");  // a full house at $3
  EXPECT_EQ(jacks[8][3], "$6");
  EXPECT_EQ(jacks[9][0], "Jacks or Better");
  // Eight paying rows and the heading; this game has no row for a single pair.
  EXPECT_EQ(PayoutGridText(kTwoPairs, 4123).size(), 9u);
  EXPECT_EQ(PayoutGridText(kTwoPairs, 4123)[1][5], "$4123");
  EXPECT_EQ(PayoutGridText(kTensOrBetter, 1)[9][0], "Tens or Better");
  auto deuces = PayoutGridText(kDeucesWild, 4000);
  EXPECT_EQ(deuces[3][0], "Royal Flush - Wild Card");
  // Row 2 at $5 is plain multiplication, 200 a dollar, as the jackpot belongs to row 1 only.
  EXPECT_EQ(deuces[2][5], "$1000");
  auto king = PayoutGridText(kOneEyedKing, 4000);
  EXPECT_EQ(king[10][0], "Two Pairs / Kings or Better");
  EXPECT_EQ(king[1][4], "$2000");
  EXPECT_EQ(PayoutGridText(kJokerWild, 4000)[2][1], "$300");
  EXPECT_EQ(PayoutGridText(kJokersWild, 4000)[5][2], "$40");
}

// Each game's record holds together: its deck carries the jokers it counts on, every hand it
// pays sits on a row of its own table, and every row of the table is paid by some hand.
TEST(GameRecord, DeckRulesAndRowsOfEachGameAgree) {
  for (GameId g = 1; g <= kGameCount; ++g) {
    const GameInfo& game = GetGameInfo(g);
    SCOPED_TRACE(std::string(game.name));
    EXPECT_EQ(game.id, g);
    EXPECT_EQ(game.deck_size, g == kJokersWild ? 54 : g == kJokerWild ? 53 : 52);
    // One element more than there are rows, so that row numbers serve as indexes and element 0
    // stays unused.
    std::vector<bool> paid(game.payout.rows + 1, false);
    for (const HandRow& r : game.rows) {
      // These two must stop the test on failure, because the row is used as an index right after
      // them.
      ASSERT_GE(r.hand.row, 1);
      ASSERT_LE(r.hand.row, game.payout.rows);
      paid[r.hand.row] = true;
    }
    for (int row = 1; row <= game.payout.rows; ++row) EXPECT_TRUE(paid[row]) << "row " << row;
    int wild_cards = 0;
    // Jokers are left out of the count, as the deck size above already covers them.
    for (CardCode c = 1; c <= 52; ++c) wild_cards += IsWildCard(c, g) ? 1 : 0;
    EXPECT_EQ(wild_cards, game.wild == WildRule::kDeuces           ? 4
                          : game.wild == WildRule::kOneEyedJacks   ? 2
                          : game.wild == WildRule::kKingOfDiamonds ? 1
                                                                   : 0);
  }
  // Comparing addresses shows that an unknown game gets the very record of Jacks or Better and not
  // a copy.
  EXPECT_EQ(&GetGameInfo(0), &GetGameInfo(kJacksOrBetter));
  EXPECT_EQ(&GetGameInfo(9), &GetGameInfo(kJacksOrBetter));
}

// Several ranks may share a row and still differ in event: in Jokers Wild a pair of kings and two
// pair both sit on row 10. Event names are compared exactly, including capitals, which vary
// between games.
TEST(PayoutGrid, PaysEachCodeAtItsRowWithItsEvent) {
  struct Case {
    GameId game;
    HandRank code;
    int row;  // 0: pays nothing
    const char* event;
  };
  const Case cases[] = {
      {kJacksOrBetter, HAND_PAIR_TENS, 0, ""},
      {kJacksOrBetter, HAND_PAIR_JACKS, 9, "Jacks or Better"},
      {kJacksOrBetter, HAND_ROYAL_NATURAL, 1, "royal flush - Natural"},
      {kTensOrBetter, HAND_PAIR_TENS, 9, "Jacks or Better"},
      {kTensOrBetter, HAND_ROYAL_NATURAL, 1, "royal flush - natural"},
      {kTwoPairs, HAND_PAIR_KINGS, 0, ""},
      {kTwoPairs, HAND_TWO_PAIR, 8, "two pair"},
      {kDeucesWild, HAND_FOUR_DEUCES, 2, "Four Deuces"},
      {kDeucesWild, HAND_ROYAL_WILD, 3, "Royal Flush - Wild"},
      {kDeucesWild, HAND_TWO_PAIR, 0, ""},
      {kDeucesWild, HAND_THREE, 10, "three of a kind"},
      {kJokersWild, HAND_PAIR_KINGS, 10, "Kings or Better"},
      {kJokersWild, HAND_TWO_PAIR, 10, "two pair"},
      {kJokerWild, HAND_FIVE, 2, "five of a kind"},
      {kOneEyedKing, HAND_ROYAL_WILD, 3, "royal flush - wild"},
      {kOneEyedJacks, HAND_PAIR_JACKS, 0, ""},
      {kOneEyedJacks, HAND_LOW_PAIR, 0, ""},
      {kOneEyedJacks, HAND_NONE, 0, ""},
  };
  for (const Case& c : cases) {
    auto paying = PayingRow(c.game, c.code);
    if (c.row == 0) {
      EXPECT_FALSE(paying) << c.game << " " << HandRankName(c.code);
    } else {
      // Stops here when there is no value, since the next lines dereference it.
      ASSERT_TRUE(paying) << c.game << " " << HandRankName(c.code);
      EXPECT_EQ(paying->row, c.row);
      EXPECT_EQ(paying->event, c.event);
    }
  }
}

TEST(PayoutGrid, SharesItsPixelsAmongRowsAndColumns) {
  // Nine paying rows and the heading make ten. Leftover pixels go to the first rows and columns,
  // and nothing is lost: the widths add up to 501, and one line pixel for each of six columns
  // makes 507.
  GridSizes s = PayoutGridSizes(509, 166, 9);
  // 164 pixels over 10 rows: four rows of 16 and six of 15 (each gives one pixel to its line).
  EXPECT_EQ(s.row_heights, (std::vector<int>{16, 16, 16, 16, 15, 15, 15, 15, 15, 15}));
  // 507 pixels in eighths: 63 with 3 left over; the name column takes three eighths.
  EXPECT_EQ(s.column_widths, (std::array<int, 6>{189, 63, 63, 62, 62, 62}));
}

}  // namespace
}  // namespace tarvolin
