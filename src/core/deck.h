// The shuffled deck: filled by the k-th empty slot method and dealt from the top.
#pragma once

#include <array>
#include <cstdint>

#include "core/card.h"
#include "core/random.h"

namespace tarvolin {

struct Deck {
  std::array<CardCode, 55> cards{};  // slots 1..DeckSize used
  int16_t DeckSize = 52;             // 52, 53 (one joker) or 54 (both jokers)
  int16_t DeckPos = 1;               // slot of the next card
};

// Puts every code 1..DeckSize into the deck in random order; DeckPos = 1.
void ShuffleDeck(Deck& deck, Random& random);

// The card at DeckPos, advancing DeckPos. A deck dealt to its end is shuffled again first,
// which a round never needs (at most 15 cards are dealt between two shuffles).
CardCode NextCard(Deck& deck, Random& random);

}  // namespace tarvolin
