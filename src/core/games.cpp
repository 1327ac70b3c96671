/*
 * Holds the fixed data of the games and answers which cards are wild in each. A payout table lists
 * the captions and pays by row, and a map beside it leads from an evaluated hand to its row and
 * sound event. The game records tie the two together with the deck size, wild rule and menu texts.
 * Lookups go through GetGameInfo, which IsWildCard also uses to find the rule; hand evaluation in
 * turn depends on IsWildCard to tell natural cards from wild ones.
 */
#include "core/games.h"

#include <array>

namespace tarvolin {
namespace {

// The leading number matches the count of filled rows. Row 0 stays blank so that the row numbers
// in the maps, which start at 1, are also positions in this list. Inserting or moving a row here
// means renumbering the map that goes with it.
constexpr PayoutTable kJacks = {9,
                                {{{},
                                  {"Royal Flush", 250},
                                  {"Straight Flush", 50},
                                  {"Four of a Kind", 25},
                                  {"Full House", 9},
                                  {"Flush", 6},
                                  {"Straight", 4},
                                  {"Three of a Kind", 3},
                                  {"Two Pairs", 2},
                                  {"Jacks or Better", 1},
                                  {}}}};

constexpr PayoutTable kTens = {9,
                               {{{},
                                 {"Royal Flush", 250},
                                 {"Straight Flush", 50},
                                 {"Four of a Kind", 25},
                                 {"Full House", 6},
                                 {"Flush", 5},
                                 {"Straight", 4},
                                 {"Three of a Kind", 3},
                                 {"Two Pairs", 2},
                                 {"Tens or Better", 1},
                                 {}}}};

// One row fewer than the two tables above: single pairs pay nothing here, so the last two entries
// stay blank and the count is 8.
constexpr PayoutTable kTwoPairsTable = {8,
                                        {{{},
                                          {"Royal Flush", 250},
                                          {"Straight Flush", 100},
                                          {"Four of a Kind", 50},
                                          {"Full House", 11},
                                          {"Flush", 7},
                                          {"Straight", 5},
                                          {"Three of a Kind", 3},
                                          {"Two Pairs", 2},
                                          {},
                                          {}}}};

// Four Deuces has a row of its own above the wild royal, in line with AnalyseHandByRules, which
// returns HAND_FOUR_DEUCES before it tests for anything else. Flush and straight pay the same but
// keep separate rows, as each has its own caption and event.
constexpr PayoutTable kDeuces = {10,
                                 {{{},
                                   {"Royal Flush - Natural", 250},
                                   {"Four Deuces", 200},
                                   {"Royal Flush - Wild Card", 25},
                                   {"Five of a Kind", 15},
                                   {"Straight Flush", 9},
                                   {"Four of a Kind", 5},
                                   {"Full House", 3},
                                   {"Flush", 2},
                                   {"Straight", 2},
                                   {"Three of a Kind", 1}}}};

// The four wild games share their names and differ in their payouts.
constexpr PayoutTable WildTable(int16_t royal, int16_t five, int16_t royal_wild, int16_t sf,
                                int16_t four, int16_t full, int16_t flush, int16_t straight,
                                int16_t three) {
  // The parameters follow the row order, with five of a kind ahead of the wild royal. They all
  // share one type, so swapped arguments would still compile and pay the wrong amounts. The last
  // row is fixed at 1 and serves two different hands.
  return {10,
          {{{},
            {"Royal Flush - Natural", royal},
            {"Five of a Kind", five},
            {"Royal Flush - Wild Card", royal_wild},
            {"Straight Flush", sf},
            {"Four of a Kind", four},
            {"Full House", full},
            {"Flush", flush},
            {"Straight", straight},
            {"Three of a Kind", three},
            {"Two Pairs / Kings or Better", 1}}}};
}

// Here two jokers are in the deck, against one in the table below, which makes five of a kind
// easier to reach: it pays 200 instead of 300.
constexpr PayoutTable kJokersWildTable = WildTable(400, 200, 100, 50, 20, 7, 5, 3, 2);
constexpr PayoutTable kJokerWildTable = WildTable(400, 300, 200, 100, 40, 9, 6, 4, 2);
constexpr PayoutTable kOneEyedJacksTable = WildTable(400, 200, 100, 50, 20, 7, 5, 3, 2);
constexpr PayoutTable kOneEyedKingTable = WildTable(500, 300, 200, 100, 50, 10, 7, 4, 3);

// The event names are the games' own, letter case included: they are keys of the sound settings.
constexpr HandRow kJacksMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - Natural"}},
    {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},
    {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},
    {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},
    {HAND_TWO_PAIR, {8, "two pair"}},
    {HAND_PAIR_KINGS, {9, "Jacks or Better"}},
    {HAND_PAIR_JACKS, {9, "Jacks or Better"}},
};

// Adds HAND_PAIR_TENS to the pairs that pay. The evaluator splits high pairs into three codes
// (tens, jacks or queens, kings or aces), so each needs its own entry although all of them lead to
// row 9.
constexpr HandRow kTensMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}},
    {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},
    {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},
    {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},
    {HAND_TWO_PAIR, {8, "two pair"}},
    {HAND_PAIR_KINGS, {9, "Jacks or Better"}},
    {HAND_PAIR_JACKS, {9, "Jacks or Better"}},
    {HAND_PAIR_TENS, {9, "Jacks or Better"}},
};

// No pair code appears, so a hand that evaluates to a single pair finds no entry. Wild royals and
// five of a kind are absent too, since a deck without wild cards cannot make them.
constexpr HandRow kTwoPairsMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}},
    {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},
    {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},
    {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},
    {HAND_TWO_PAIR, {8, "two pair"}},
};

// Three of a kind is the lowest entry, a hand two deuces reach on their own. One deuce beside four
// unrelated cards makes only a pair and has no entry.
constexpr HandRow kDeucesMap[] = {
    {HAND_ROYAL_NATURAL, {1, "Royal Flush - Natural"}},
    {HAND_FOUR_DEUCES, {2, "Four Deuces"}},
    {HAND_ROYAL_WILD, {3, "Royal Flush - Wild"}},
    {HAND_FIVE, {4, "five of a kind"}},
    {HAND_STRAIGHT_FLUSH, {5, "straight flush"}},
    {HAND_FOUR, {6, "four of a kind"}},
    {HAND_FULL_HOUSE, {7, "full house"}},
    {HAND_FLUSH, {8, "flush"}},
    {HAND_STRAIGHT, {9, "straight"}},
    {HAND_THREE, {10, "three of a kind"}},
};

// Shared by the four games built with WildTable, so a change of row here affects them all. Entries
// are not in row order: the wild royal is row 3 and five of a kind row 2. Two pairs and a high
// pair share row 10 but keep separate events. A joker with K, 9, 5, 2 of mixed suits counts as a
// pair of kings and lands there.
constexpr HandRow kWildMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}},
    {HAND_ROYAL_WILD, {3, "royal flush - wild"}},
    {HAND_FIVE, {2, "five of a kind"}},
    {HAND_STRAIGHT_FLUSH, {4, "straight flush"}},
    {HAND_FOUR, {5, "four of a kind"}},
    {HAND_FULL_HOUSE, {6, "full house"}},
    {HAND_FLUSH, {7, "flush"}},
    {HAND_STRAIGHT, {8, "straight"}},
    {HAND_THREE, {9, "three of a kind"}},
    {HAND_TWO_PAIR, {10, "two pair"}},
    {HAND_PAIR_KINGS, {10, "Kings or Better"}},
};

// Records must stand in the order of their ids, because GetGameInfo indexes by id - 1. The payout
// member is a reference and the rows are a span, so the tables and maps above must outlive these
// records, which their static storage ensures. The two joker games carry WildRule::kNone because
// their wild cards come from the deck size alone.
constexpr std::array<GameInfo, kGameCount> kGames = {{
    {kJacksOrBetter, 52, "Jacks or Better", WildRule::kNone, false, kJacks, kJacksMap, "mnu_Jacks",
     "&Jacks or Better", "Tarvolin - Jacks or Better"},
    {kTensOrBetter, 52, "Tens or Better", WildRule::kNone, false, kTens, kTensMap, "mnu_Tens",
     "&Tens or Better", "Tarvolin - Tens or Better"},
    {kTwoPairs, 52, "Two Pairs", WildRule::kNone, false, kTwoPairsTable, kTwoPairsMap,
     "mnu_TwoPair", "Two &Pairs", "Tarvolin - Two Pairs"},
    {kDeucesWild, 52, "Deuces Wild", WildRule::kDeuces, true, kDeuces, kDeucesMap, "mnu_DeucesWild",
     "&Deuces Wild", "Tarvolin - Deuces Wild"},
    {kJokersWild, 54, "Jokers Wild", WildRule::kNone, false, kJokersWildTable, kWildMap,
     "mnu_JokersWild", "Jo&kers Wild", "Tarvolin - Jokers Wild"},
    {kOneEyedJacks, 52, "One-Eyed Jacks", WildRule::kOneEyedJacks, true, kOneEyedJacksTable,
     kWildMap, "mnu_OneEyedJacks", "&One-Eyed Jacks", "Tarvolin - One-Eyed Jacks"},
    {kJokerWild, 53, "Joker Wild", WildRule::kNone, false, kJokerWildTable, kWildMap,
     "mnuJokerWild", "Joke&r Wild", "Tarvolin - Joker Wild"},
    {kOneEyedKing, 52, "One-Eyed King", WildRule::kKingOfDiamonds, false, kOneEyedKingTable,
     kWildMap, "mnuOneEyedKing", "One-Eyed &King", "Tarvolin - One-Eyed King"},
}};

}  // namespace

// Id 5 reads element 4, Jokers Wild; an id such as 0 or 9 falls back to element 0 instead of
// reading outside the array.
const GameInfo& GetGameInfo(GameId id) { return kGames[IsValidGame(id) ? id - 1 : 0]; }

// Jokers are tested first because the range check below would reject 53 and 54. That check also
// keeps Decompose within the codes it is defined for. A joker counts as wild whatever the game,
// even one whose deck has none.
bool IsWildCard(CardCode code, GameId game) {
  if (IsJoker(code)) return true;
  if (code < 1 || code > 52) return false;
  const RankSuit rs = Decompose(code);
  switch (GetGameInfo(game).wild) {
    case WildRule::kDeuces:
      return rs.rank == 2;
    case WildRule::kOneEyedJacks:
      return rs.rank == 11 && (rs.suit == kSpades || rs.suit == kHearts);
    // Code 26 is the card meant here: 26 % 13 is 0, so Decompose turns it into rank 13 and lowers
    // the suit from 2 to 1, diamonds.
    case WildRule::kKingOfDiamonds:
      return rs.rank == 13 && rs.suit == kDiamonds;
    case WildRule::kNone:
      return false;
  }
  // Reached only if the rule holds a value outside the enumerators; the switch returns for every
  // named one.
  return false;
}

}  // namespace tarvolin
