// The eight games, one record each: number, deck, wild cards, payout table, the row each hand
// pays, and the names the program shows and says.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/card.h"
#include "core/game_id.h"
#include "core/payout_table.h"

namespace tarvolin {

// Which of the 52 cards are wild; the jokers of the 53- and 54-card decks always are.
enum class WildRule : uint8_t {
  kNone,            // only the jokers, where the deck has them
  kDeuces,          // the four twos
  kOneEyedJacks,    // the jacks of spades and hearts
  kKingOfDiamonds,  // the one-eyed king
};

struct GameInfo {
  GameId id;
  int16_t deck_size;
  std::string_view name;  // also the name said when the game is chosen
  WildRule wild;
  // Whether a card read aloud is announced as "Wild Card!" when the rule makes it wild; the
  // one-eyed king is read by its name.
  bool read_as_wild;
  const PayoutTable& payout;
  std::span<const HandRow> rows;  // the grid row and game event of each hand that pays
  std::string_view menu_item;     // objectName of its Payout Table menu item
  std::string_view menu_caption;  // with the '&' of its access key
  std::string_view window_caption;
};

// The game of `id`; ids outside 1..8 give Jacks or Better.
const GameInfo& GetGameInfo(GameId id);

// Whether the card (1..54) is wild in the game.
bool IsWildCard(CardCode code, GameId game);

}  // namespace tarvolin
