/*
 * Shuffles by dropping each card in turn into a randomly chosen empty slot, then deals slot by
 * slot, reshuffling once the position leaves the deck.
 */
#include "core/deck.h"

#include <algorithm>

namespace tarvolin {

void ShuffleDeck(Deck& deck, Random& random) {
  const int size = std::clamp<int>(deck.DeckSize, 1, 54);
  for (int slot = 1; slot <= size; ++slot) deck.cards[slot] = -1;
  for (int card = 1; card <= size; ++card) {
    // Int((DeckSize - card + 1) * u) + 1: which of the remaining empty slots takes the card.
    int k = static_cast<int>((size - card + 1) * random.Uniform()) + 1;
    for (int slot = 1; slot <= size; ++slot) {
      // Filled slots leave k untouched, as && skips the decrement: with slot 1 filled, k = 3 ends
      // at slot 4.
      if (deck.cards[slot] == -1 && --k == 0) {
        deck.cards[slot] = static_cast<CardCode>(card);
        break;
      }
    }
  }
  deck.DeckPos = 1;
}

CardCode NextCard(Deck& deck, Random& random) {
  if (deck.DeckPos < 1 || deck.DeckPos > deck.DeckSize) ShuffleDeck(deck, random);
  return deck.cards[deck.DeckPos++];
}

}  // namespace tarvolin
