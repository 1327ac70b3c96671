// Hand-rank codes and the analysis of five cards into one of them, for every game.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/card.h"
#include "core/game_id.h"

namespace tarvolin {

using HandRank = int16_t;

// The numeric order of 1..11 follows hand strength; the negative codes and 0 sit outside it.
inline constexpr HandRank HAND_FOUR_DEUCES = -4;
inline constexpr HandRank HAND_PAIR_TENS = -3;
inline constexpr HandRank HAND_PAIR_KINGS = -2;
inline constexpr HandRank HAND_NONE = -1;
inline constexpr HandRank HAND_PAIR_JACKS = 0;
inline constexpr HandRank HAND_LOW_PAIR = 1;
inline constexpr HandRank HAND_TWO_PAIR = 2;
inline constexpr HandRank HAND_THREE = 3;
inline constexpr HandRank HAND_STRAIGHT = 4;
inline constexpr HandRank HAND_FLUSH = 5;
inline constexpr HandRank HAND_FULL_HOUSE = 6;
inline constexpr HandRank HAND_FOUR = 7;
inline constexpr HandRank HAND_STRAIGHT_FLUSH = 8;
inline constexpr HandRank HAND_ROYAL_WILD = 9;
inline constexpr HandRank HAND_FIVE = 10;
inline constexpr HandRank HAND_ROYAL_NATURAL = 11;

// "HAND_FLUSH" and so on; "" for a value that is no code.
std::string_view HandRankName(HandRank code);

// The rank value of a card in `game`: 2..13 for two to king, 14 for the ace, 0 for a wild card.
int CardRank(CardCode code, GameId game);

// Whether the card is wild in `game` (the jokers always are).
inline bool IsWild(CardCode code, GameId game) { return CardRank(code, game) == 0; }

// The five cards, position 1 first.
using FiveCards = std::array<CardCode, 5>;

// The hand's code in `game`, for five distinct codes in 1..54 in any order. Answers from a table
// per game that is built on the first call for that game (about a millisecond, 130 kB; safe from
// any thread), and equals AnalyseHandByRules on every such hand.
HandRank AnalyseHand(const FiveCards& cards, GameId game);

// The same analysis worked out step by step from the rules: slower, and the reference that
// AnalyseHand's tables are built from.
HandRank AnalyseHandByRules(const FiveCards& cards, GameId game);

}  // namespace tarvolin
