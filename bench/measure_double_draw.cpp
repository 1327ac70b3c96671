// How far the instant first-draw values of Double Draw (DoubleDrawTable, which values the
// second draw as if the first draw's discards were back in the deck) are from the exact ones,
// on a sample of dealt hands of every game:
//   measure_double_draw [HANDS_PER_GAME] [GAME]
// For each game: the largest error of any hold's value, the largest error of the best value,
// how often and how dearly following the instant advice loses against the exact best, the mean
// error of the best value (an estimate of the error of the Double Draw return); and,
// as a check of the exact reference, its difference from plain enumeration of both draws on one
// hold per game.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/deck.h"
#include "core/hold_values.h"
#include "core/strategy_tables.h"

using namespace tarvolin;

namespace {

// Plain enumeration: the best second-draw hold of `hand` with `dead` out of the deck, every
// hold's every completion ranked by the evaluator.
double PlainSecondDraw(GameId game, const FiveCards& hand, const std::vector<CardCode>& dead,
                       const Stakes& stakes) {
  std::vector<CardCode> deck;
  for (CardCode c = 1; c <= GetGameInfo(game).deck_size; ++c) {
    if (std::find(hand.begin(), hand.end(), c) == hand.end() &&
        std::find(dead.begin(), dead.end(), c) == dead.end()) {
      deck.push_back(c);
    }
  }
  const int n = static_cast<int>(deck.size());
  double best = 0;
  for (int held = 0; held < 32; ++held) {
    FiveCards f;
    int kept = 0;
    for (int i = 0; i < 5; ++i) {
      if (held >> i & 1) f[kept++] = hand[i];
    }
    const int draw = 5 - kept;
    std::vector<int> pick(draw);
    for (int i = 0; i < draw; ++i) pick[i] = i;
    double sum = 0;
    int64_t count = 0;
    while (true) {
      for (int i = 0; i < draw; ++i) f[kept + i] = deck[pick[i]];
      const auto paying = PayingRow(game, AnalyseHand(f, game));
      if (paying) sum += stakes.RowPay(game, paying->row);
      ++count;
      int i = draw - 1;
      while (i >= 0 && pick[i] == n - draw + i) --i;
      if (i < 0) break;
      ++pick[i];
      for (int j = i + 1; j < draw; ++j) pick[j] = pick[j - 1] + 1;
    }
    best = std::max(best, sum / count);
  }
  return best;
}

// The exact first-draw value of keeping all but position `out`, by plain enumeration of both
// draws (47 to 49 first draws, each second draw counted out in full).
double PlainDoubleDrawOneDiscard(GameId game, const FiveCards& hand, int out,
                                 const Stakes& stakes) {
  std::vector<CardCode> draws;
  for (CardCode c = 1; c <= GetGameInfo(game).deck_size; ++c) {
    if (std::find(hand.begin(), hand.end(), c) == hand.end()) draws.push_back(c);
  }
  std::vector<double> values(draws.size());
  std::vector<std::thread> threads;
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (size_t i = w; i < draws.size(); i += workers) {
        FiveCards next = hand;
        next[out] = draws[i];
        values[i] = PlainSecondDraw(game, next, {hand[out]}, stakes);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  double sum = 0;
  for (double v : values) sum += v;
  return sum / values.size();
}

}  // namespace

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
    double bias = 0, bias_squares = 0;  // instant best value less the exact best, per dollar bet
    int worse = 0, refined_worse = 0;
    double refined_cost = 0;
    for (int h = 0; h < per_game; ++h) {
      ShuffleDeck(deck, random);
      const FiveCards hand = {deck.cards[1], deck.cards[2], deck.cards[3], deck.cards[4],
                              deck.cards[5]};
      const HoldValues approx = dd->RankHolds(hand);
      double exact_best = -1, exact_of_advice = 0;
      // Would making the holds of up to three discards exact, the others instant, choose better?
      HoldValues refined = approx;
      double exact_of[32];
      for (HoldValue& v : refined) {
        const double exact = ExactDoubleDrawHoldValue(*tables, hand, v.held, stakes);
        exact_of[v.held] = exact;
        max_hold = std::max(max_hold, std::fabs(exact - v.value));
        exact_best = std::max(exact_best, exact);
        if (v.held == approx[0].held) exact_of_advice = exact;
        if (5 - HeldCount(v.held) <= 3) v.value = exact;
      }
      std::stable_sort(refined.begin(), refined.end(),
                       [](const HoldValue& a, const HoldValue& b) { return a.value > b.value; });
      if (exact_of[refined[0].held] < exact_best) {
        ++refined_worse;
        refined_cost = std::max(refined_cost, exact_best - exact_of[refined[0].held]);
      }
      max_best = std::max(max_best, std::fabs(exact_best - approx[0].value));
      const double over = (approx[0].value - exact_best) / stakes.bet;
      bias += over;
      bias_squares += over * over;
      if (exact_of_advice < exact_best) {
        ++worse;
        max_cost = std::max(max_cost, exact_best - exact_of_advice);
      }
    }
    // The exact reference itself against plain enumeration, on one hold of one card discarded.
    ShuffleDeck(deck, random);
    const FiveCards check = {deck.cards[1], deck.cards[2], deck.cards[3], deck.cards[4],
                             deck.cards[5]};
    const double plain = PlainDoubleDrawOneDiscard(game, check, 2, stakes);
    const double exact = ExactDoubleDrawHoldValue(*tables, check, 0b11011, stakes);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double instant = 0;
    for (const HoldValue& v : dd->RankHolds(check)) {
      if (v.held == 0b11011) instant = v.value;
    }
    // The mean overstatement of the best value estimates the overstatement of the return.
    const double mean = per_game > 0 ? bias / per_game : 0;
    const double spread =
        per_game > 1 ? std::sqrt((bias_squares / per_game - mean * mean) / (per_game - 1)) : 0;
    std::printf("%d\t%d\t%.6f\t%.6f\t%d\t%.6f\t(%.0f s)\n", game, per_game, max_hold, max_best,
                worse, max_cost, seconds);
    std::printf("\trefined (exact up to three discards): advice worse in %d, max cost $%.6f\n",
                refined_worse, refined_cost);
    std::printf("\treturn overstated by %.2f %% +- %.2f %% (mean of the best values' errors)\n",
                100 * mean, 100 * spread);
    std::printf("\tcheck: plain %.9f, exact %.9f, instant %.9f\n", plain, exact, instant);
    std::fflush(stdout);
  }
  return 0;
}
