#include "core/payout_table.h"

namespace tarvolin {
namespace {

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

constexpr PayoutTable kJokersWildTable = WildTable(400, 200, 100, 50, 20, 7, 5, 3, 2);
constexpr PayoutTable kJokerWildTable = WildTable(400, 300, 200, 100, 40, 9, 6, 4, 2);
constexpr PayoutTable kOneEyedJacksTable = WildTable(400, 200, 100, 50, 20, 7, 5, 3, 2);
constexpr PayoutTable kOneEyedKingTable = WildTable(500, 300, 200, 100, 50, 10, 7, 4, 3);

struct Mapping {
  HandRank code;
  PayingHand hand;
};

// The event names are the games' own, letter case included: they are keys of the sound settings.
constexpr Mapping kJacksMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - Natural"}}, {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},                 {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},                         {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},               {HAND_TWO_PAIR, {8, "two pair"}},
    {HAND_PAIR_KINGS, {9, "Jacks or Better"}},          {HAND_PAIR_JACKS, {9, "Jacks or Better"}},
};

constexpr Mapping kTensMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}}, {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},                 {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},                         {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},               {HAND_TWO_PAIR, {8, "two pair"}},
    {HAND_PAIR_KINGS, {9, "Jacks or Better"}},          {HAND_PAIR_JACKS, {9, "Jacks or Better"}},
    {HAND_PAIR_TENS, {9, "Jacks or Better"}},
};

constexpr Mapping kTwoPairsMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}}, {HAND_STRAIGHT_FLUSH, {2, "straight flush"}},
    {HAND_FOUR, {3, "four of a kind"}},                 {HAND_FULL_HOUSE, {4, "full house"}},
    {HAND_FLUSH, {5, "flush"}},                         {HAND_STRAIGHT, {6, "straight"}},
    {HAND_THREE, {7, "three of a kind"}},               {HAND_TWO_PAIR, {8, "two pair"}},
};

constexpr Mapping kDeucesMap[] = {
    {HAND_ROYAL_NATURAL, {1, "Royal Flush - Natural"}}, {HAND_FOUR_DEUCES, {2, "Four Deuces"}},
    {HAND_ROYAL_WILD, {3, "Royal Flush - Wild"}},       {HAND_FIVE, {4, "five of a kind"}},
    {HAND_STRAIGHT_FLUSH, {5, "straight flush"}},       {HAND_FOUR, {6, "four of a kind"}},
    {HAND_FULL_HOUSE, {7, "full house"}},               {HAND_FLUSH, {8, "flush"}},
    {HAND_STRAIGHT, {9, "straight"}},                   {HAND_THREE, {10, "three of a kind"}},
};

constexpr Mapping kWildMap[] = {
    {HAND_ROYAL_NATURAL, {1, "royal flush - natural"}}, {HAND_ROYAL_WILD, {3, "royal flush - wild"}},
    {HAND_FIVE, {2, "five of a kind"}},                 {HAND_STRAIGHT_FLUSH, {4, "straight flush"}},
    {HAND_FOUR, {5, "four of a kind"}},                 {HAND_FULL_HOUSE, {6, "full house"}},
    {HAND_FLUSH, {7, "flush"}},                         {HAND_STRAIGHT, {8, "straight"}},
    {HAND_THREE, {9, "three of a kind"}},               {HAND_TWO_PAIR, {10, "two pair"}},
    {HAND_PAIR_KINGS, {10, "Kings or Better"}},
};

template <size_t N>
std::optional<PayingHand> Find(const Mapping (&map)[N], HandRank code) {
  for (const Mapping& m : map) {
    if (m.code == code) return m.hand;
  }
  return std::nullopt;
}

}  // namespace

const PayoutTable& GetPayoutTable(GameId game) {
  switch (game) {
    case kTensOrBetter: return kTens;
    case kTwoPairs: return kTwoPairsTable;
    case kDeucesWild: return kDeuces;
    case kJokersWild: return kJokersWildTable;
    case kOneEyedJacks: return kOneEyedJacksTable;
    case kJokerWild: return kJokerWildTable;
    case kOneEyedKing: return kOneEyedKingTable;
    default: return kJacks;
  }
}

std::optional<PayingHand> PayingRow(GameId game, HandRank code) {
  switch (game) {
    case kTensOrBetter: return Find(kTensMap, code);
    case kTwoPairs: return Find(kTwoPairsMap, code);
    case kDeucesWild: return Find(kDeucesMap, code);
    case kJokersWild:
    case kOneEyedJacks:
    case kJokerWild:
    case kOneEyedKing: return Find(kWildMap, code);
    default: return Find(kJacksMap, code);
  }
}

std::string JackpotCellText(int32_t jackpot) { return "$" + std::to_string(jackpot); }

std::vector<std::array<std::string, kGridColumns>> PayoutGridText(GameId game, int32_t jackpot) {
  const PayoutTable& table = GetPayoutTable(game);
  std::vector<std::array<std::string, kGridColumns>> cells(table.rows + 1);
  cells[0] = {"Hand    /    Bet", "$1", "$2", "$3", "$4", "$5"};
  for (int r = 1; r <= table.rows; ++r) {
    cells[r][0] = std::string(table.row[r].name);
    for (int c = 1; c <= 5; ++c) {
      cells[r][c] = "$" + std::to_string(int32_t{table.row[r].per_dollar} * c);
    }
  }
  cells[1][5] = JackpotCellText(jackpot);
  return cells;
}

GridSizes PayoutGridSizes(int width, int height, int hand_rows) {
  GridSizes sizes;
  const int rows = hand_rows + 1;
  const int q = (height - 2) / rows, r = (height - 2) % rows;
  for (int i = 0; i < rows; ++i) sizes.row_heights.push_back(i < r ? q : q - 1);
  const int u = (width - 2) / 8, r2 = (width - 2) % 8;
  sizes.column_widths[0] = 3 * u;
  for (int i = 1; i < kGridColumns; ++i) sizes.column_widths[i] = i < r2 ? u : u - 1;
  return sizes;
}

}  // namespace tarvolin
