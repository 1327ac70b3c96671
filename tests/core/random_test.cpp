#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <unordered_set>

#include "core/deck.h"
#include "core/hand_rank.h"

namespace tarvolin {
namespace {

uint64_t DeckHash(const Deck& deck) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the dealt order
  for (int slot = 1; slot <= deck.DeckSize; ++slot) {
    h = (h ^ static_cast<uint64_t>(deck.cards[slot])) * 1099511628211ull;
  }
  return h;
}

FiveCards FirstFive(const Deck& deck) {
  return {deck.cards[1], deck.cards[2], deck.cards[3], deck.cards[4], deck.cards[5]};
}

TEST(Random, ReseedsFromAClockThatDoesNotMoveStillGiveNewDecks) {
  // A clock that reads the same value at every reseed was the way decks came back.
  Random random([] { return uint64_t{12345}; });
  Deck first, second;
  random.ReseedFromClock();
  ShuffleDeck(first, random);
  random.ReseedFromClock();
  ShuffleDeck(second, random);
  EXPECT_NE(DeckHash(first), DeckHash(second));
}

TEST(Random, AGivenSourceRepeatsItsSequence) {
  Random a([] { return uint64_t{7}; }), b([] { return uint64_t{7}; });
  for (int i = 0; i < 3; ++i) {
    a.ReseedFromClock();
    b.ReseedFromClock();
    EXPECT_EQ(a.Uniform(), b.Uniform());
  }
}

// A million reseeds as fast as the loop runs, on the program's own clock: no seeded state and no
// deck comes twice, and the first five cards fall into the hand classes as often as poker's exact
// counts say (chi-square).
TEST(Random, AMillionReseedsGiveNoRepeatAndFairHands) {
  constexpr int kRounds = 1'000'000;
  std::map<HandRank, double> exact;
  {
    FiveCards h{};
    for (h[0] = 1; h[0] <= 48; ++h[0])
      for (h[1] = static_cast<CardCode>(h[0] + 1); h[1] <= 49; ++h[1])
        for (h[2] = static_cast<CardCode>(h[1] + 1); h[2] <= 50; ++h[2])
          for (h[3] = static_cast<CardCode>(h[2] + 1); h[3] <= 51; ++h[3])
            for (h[4] = static_cast<CardCode>(h[3] + 1); h[4] <= 52; ++h[4])
              exact[AnalyseHand(h, kJacksOrBetter)] += 1;
  }
  std::unordered_set<uint64_t> seeds, decks;
  seeds.reserve(kRounds);
  decks.reserve(kRounds);
  std::map<HandRank, double> seen;
  Random random;
  Deck deck;
  for (int i = 0; i < kRounds; ++i) {
    random.ReseedFromClock();
    // The first two draws after a reseed stand for the seeded state; the deck takes the rest.
    const double u = random.Uniform(), v = random.Uniform();
    uint64_t fingerprint;
    std::memcpy(&fingerprint, &u, sizeof u);
    uint64_t second;
    std::memcpy(&second, &v, sizeof v);
    fingerprint ^= second * 0x9E3779B97F4A7C15ull;
    ShuffleDeck(deck, random);
    ASSERT_TRUE(seeds.insert(fingerprint).second) << "seeded state repeated at reseed " << i;
    ASSERT_TRUE(decks.insert(DeckHash(deck)).second) << "deck repeated at reseed " << i;
    seen[AnalyseHand(FirstFive(deck), kJacksOrBetter)] += 1;
  }
  // Classes rarer than a few hundred in a million are pooled so that every cell expects > 5.
  double chi2 = 0, pooled_expected = 0, pooled_seen = 0;
  int cells = 0;
  for (const auto& [rank, count] : exact) {
    const double expected = count / 2598960.0 * kRounds;
    if (expected < 500) {
      pooled_expected += expected;
      pooled_seen += seen[rank];
      continue;
    }
    chi2 += std::pow(seen[rank] - expected, 2) / expected;
    ++cells;
  }
  chi2 += std::pow(pooled_seen - pooled_expected, 2) / pooled_expected;
  ++cells;
  // Well past the 1-in-a-million tail of chi-square with cells - 1 degrees of freedom (<= 9).
  EXPECT_LT(chi2, 45.0) << cells << " cells";
}

}  // namespace
}  // namespace tarvolin
