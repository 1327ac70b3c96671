// The card code and its decomposition into rank and suit.
#pragma once

#include <cstdint>

namespace tarvolin {

// 1..52 = 13 * suit + rank (rank 1 ace .. 13 king; suit 0 spades, 1 diamonds, 2 clubs,
// 3 hearts); 53 and 54 are the two jokers.
using CardCode = int16_t;

inline constexpr CardCode kJoker1 = 53;
inline constexpr CardCode kJoker2 = 54;
inline constexpr int kSpades = 0, kDiamonds = 1, kClubs = 2, kHearts = 3;

struct RankSuit {
  int rank;  // 1 (ace) .. 13 (king)
  int suit;  // 0..3
};

// Decomposes a code in 1..52.
constexpr RankSuit Decompose(CardCode c) {
  int r = c % 13;
  int s = c / 13;
  if (r == 0) {
    r = 13;
    s -= 1;
  }
  return {r, s};
}

constexpr CardCode MakeCard(int rank, int suit) { return static_cast<CardCode>(13 * suit + rank); }

constexpr bool IsJoker(CardCode c) { return c == kJoker1 || c == kJoker2; }

}  // namespace tarvolin
