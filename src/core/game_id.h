// The numbers of the eight games.
#pragma once

#include <cstdint>

namespace tarvolin {

using GameId = int16_t;

enum : GameId {
  kJacksOrBetter = 1,
  kTensOrBetter = 2,
  kTwoPairs = 3,
  kDeucesWild = 4,
  kJokersWild = 5,  // both jokers, 54 cards
  kOneEyedJacks = 6,
  kJokerWild = 7,  // one joker, 53 cards
  kOneEyedKing = 8,
};

inline constexpr int kGameCount = 8;

constexpr bool IsValidGame(int id) { return id >= 1 && id <= kGameCount; }

}  // namespace tarvolin
