// The eight games: number, deck size, captions and spoken names.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvolin {

using GameId = int16_t;

enum : GameId {
  kJacksOrBetter = 1,
  kTensOrBetter = 2,
  kTwoPairs = 3,
  kDeucesWild = 4,
  kJokersWild = 5,   // both jokers, 54 cards
  kOneEyedJacks = 6,
  kJokerWild = 7,    // one joker, 53 cards
  kOneEyedKing = 8,
};

inline constexpr int kGameCount = 8;

struct GameInfo {
  GameId id;
  int16_t deck_size;
  std::string_view name;          // also the spoken name
  std::string_view menu_item;     // objectName of its Payout Table menu item
  std::string_view menu_caption;  // with the '&' of its access key
  std::string_view window_caption;
};

// The game of `id`; ids outside 1..8 give Jacks or Better.
const GameInfo& GetGameInfo(GameId id);

constexpr bool IsValidGame(int id) { return id >= 1 && id <= kGameCount; }

}  // namespace tarvolin
