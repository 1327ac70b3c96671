// Hands that differ only by a relabelling of suits (and of the two jokers) that a game cannot
// tell apart: one hand of each such class, with the number of hands in the class.
//
// The evaluator looks at suits only to compare them, except that the wild cards of One-Eyed
// Jacks (jacks of spades and hearts) and One-Eyed King (king of diamonds) single out suits; so
// suits may be exchanged freely except that One-Eyed Jacks keeps {spades, hearts} and {diamonds,
// clubs} apart and One-Eyed King keeps diamonds in place. Two wild cards without a suit of
// their own are alike whatever the other cards: the jokers of Jokers Wild, the one-eyed jacks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/card_sets.h"
#include "core/games.h"

namespace tarvolin {

class SuitSymmetry {
 public:
  explicit SuitSymmetry(GameId game, int deck_size);

  int deck_size() const { return deck_; }

  // Calls fn(worker, cards, index, weight) for one hand of each class: cards are the five sorted
  // card indices, index the hand's set index, weight the number of hands in its class. The
  // weights add up to C(deck, 5).
  template <typename Fn>
  void ForEachClass(int workers, Fn&& fn) const;

  // Calls fn(index) for the set index of each hand that a relabelling makes of `cards` (itself
  // included; a hand may come more than once).
  template <typename Fn>
  void ForEachImage(const int* cards, Fn&& fn) const;

 private:
  int deck_;
  std::array<int, 4> suit_class_{};               // suits of one class may be exchanged
  std::vector<std::array<int, 4>> permutations_;  // every exchange of suits allowed
  int alike_[2] = {-1, -1};                       // two wild cards that may be exchanged
};

inline SuitSymmetry::SuitSymmetry(GameId game, int deck_size) : deck_(deck_size) {
  if (game == kOneEyedJacks) suit_class_ = {0, 1, 1, 0};
  if (game == kOneEyedKing) suit_class_ = {0, 1, 0, 0};
  if (deck_size == 54) alike_[0] = 52, alike_[1] = 53;
  if (game == kOneEyedJacks) alike_[0] = 10, alike_[1] = 49;  // the jacks of spades and hearts
  std::array<int, 4> p = {0, 1, 2, 3};
  do {
    bool keeps = true;
    for (int s = 0; s < 4; ++s) keeps = keeps && suit_class_[p[s]] == suit_class_[s];
    if (keeps) permutations_.push_back(p);
  } while (std::next_permutation(p.begin(), p.end()));
}

template <typename Fn>
void SuitSymmetry::ForEachClass(int workers, Fn&& fn) const {
  using card_sets::C;
  const int deck = deck_;
  ParallelFor(deck - 4, workers, [&](int worker, int64_t item) {
    const int top = deck - 1 - static_cast<int>(item);
    int s[5];
    int32_t index = card_sets::FirstSetWithTop(s, 5, top);
    for (int64_t n = C(top, 4); n > 0; --n, ++index, card_sets::NextSet(s, 5)) {
      uint32_t mask[4] = {0, 0, 0, 0};
      int alike = 0;  // bit 0: the first of the two alike wild cards, bit 1: the second
      for (int i = 0; i < 5; ++i) {
        if (s[i] == alike_[0]) {
          alike |= 1;
        } else if (s[i] == alike_[1]) {
          alike |= 2;
        } else if (s[i] < 52) {
          mask[s[i] / 13] |= 1u << (s[i] % 13);
        }
      }
      // The class's own hand has the masks of each suit class in falling order.
      bool first = true;
      for (int a = 0; a < 4 && first; ++a) {
        for (int b = a + 1; b < 4; ++b) {
          if (suit_class_[b] != suit_class_[a]) continue;
          first = mask[b] <= mask[a];
          break;
        }
      }
      if (!first) continue;
      // The hands of the class: the exchanges allowed over those that leave the hand alone.
      int group = 1, stabiliser = 1;
      for (int cls = 0; cls < 2; ++cls) {
        int members = 0;
        for (int a = 0; a < 4; ++a) {
          if (suit_class_[a] != cls) continue;
          group *= ++members;
          int same = 1;
          for (int b = 0; b < a; ++b) same += suit_class_[b] == cls && mask[b] == mask[a];
          stabiliser *= same;
        }
      }
      int weight = group / stabiliser;
      if (alike == 2) continue;
      if (alike == 1) weight *= 2;
      fn(worker, static_cast<const int*>(s), index, weight);
    }
  });
}

template <typename Fn>
void SuitSymmetry::ForEachImage(const int* cards, Fn&& fn) const {
  for (int swap = 0; swap < (alike_[0] >= 0 ? 2 : 1); ++swap) {
    for (const std::array<int, 4>& p : permutations_) {
      int image[5];
      for (int i = 0; i < 5; ++i) {
        int c = cards[i];
        if (c < 52) c = 13 * p[c / 13] + c % 13;
        if (swap && (c == alike_[0] || c == alike_[1])) c = alike_[0] + alike_[1] - c;
        image[i] = c;
      }
      std::sort(image, image + 5);
      int64_t index = 0;
      for (int i = 0; i < 5; ++i) index += card_sets::C(image[i], i + 1);
      fn(static_cast<int32_t>(index));
    }
  }
}

}  // namespace tarvolin
