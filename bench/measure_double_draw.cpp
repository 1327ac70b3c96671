// How far the instant first-draw values of Double Draw (DoubleDrawTable, which values the
// second draw as if the first draw's discards were back in the deck) are from the exact ones,
// on a sample of dealt hands of every game:
//   measure_double_draw [HANDS_PER_GAME] [GAME]
// For each game: the largest error of any hold's value, the largest error of the best value,
// and how often and how dearly following the instant advice loses against the exact best.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/deck.h"
#include "core/hold_values.h"
#include "core/strategy_tables.h"

using namespace tarvolin;

int main(int argc, char** argv) {
  const int per_game = argc > 1 ? std::atoi(argv[1]) : 4;
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  const Stakes stakes;  // $5, jackpot 4000
  std::printf("game\thands\tmax hold error $\tmax best error $\tadvice worse\tmax cost $\n");
  for (GameId game = 1; game <= kGameCount; ++game) {
    if (only && game != only) continue;
    const auto start = std::chrono::steady_clock::now();
    const auto tables = GameTables(game);
    const auto dd = DoubleDrawTable::Build(tables, stakes);
    Deck deck;
    deck.DeckSize = GetGameInfo(game).deck_size;
    uint64_t seed = 977 + game;
    Random random(
        [&seed] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; });
    double max_hold = 0, max_best = 0, max_cost = 0;
    int worse = 0;
    for (int h = 0; h < per_game; ++h) {
      ShuffleDeck(deck, random);
      const FiveCards hand = {deck.cards[1], deck.cards[2], deck.cards[3], deck.cards[4],
                              deck.cards[5]};
      const HoldValues approx = dd->RankHolds(hand);
      double exact_best = -1, exact_of_advice = 0;
      for (const HoldValue& v : approx) {
        const double exact = ExactDoubleDrawHoldValue(*tables, hand, v.held, stakes);
        max_hold = std::max(max_hold, std::fabs(exact - v.value));
        exact_best = std::max(exact_best, exact);
        if (v.held == approx[0].held) exact_of_advice = exact;
      }
      max_best = std::max(max_best, std::fabs(exact_best - approx[0].value));
      if (exact_of_advice < exact_best) {
        ++worse;
        max_cost = std::max(max_cost, exact_best - exact_of_advice);
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d\t%d\t%.6f\t%.6f\t%d\t%.6f\t(%.0f s)\n", game, per_game, max_hold, max_best,
                worse, max_cost, seconds);
    std::fflush(stdout);
  }
  return 0;
}
