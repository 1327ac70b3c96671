// Speed of the hand analysis and the shuffle.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/deck.h"
#include "core/games.h"
#include "core/hand_rank.h"

namespace tarvolin {
namespace {

std::vector<FiveCards> EveryHand(int deck_size) {
  std::vector<FiveCards> hands;
  for (int a = 1; a <= deck_size; ++a)
    for (int b = a + 1; b <= deck_size; ++b)
      for (int c = b + 1; c <= deck_size; ++c)
        for (int d = c + 1; d <= deck_size; ++d)
          for (int e = d + 1; e <= deck_size; ++e)
            hands.push_back({CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)});
  return hands;
}

// Every hand of the game's deck once an iteration; "per_hand" is the figure to read.
template <HandRank (*analyse)(const FiveCards&, GameId)>
void AnalyseEveryHand(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  const std::vector<FiveCards> hands = EveryHand(GetGameInfo(game).deck_size);
  analyse(hands[0], game);  // the table is built outside the timing
  for (auto _ : state) {
    long sum = 0;
    for (const FiveCards& h : hands) sum += analyse(h, game);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.counters["per_hand"] = benchmark::Counter(
      static_cast<double>(hands.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(GetGameInfo(game).name));
}

void BM_AnalyseEveryHand(benchmark::State& state) { AnalyseEveryHand<AnalyseHand>(state); }
BENCHMARK(BM_AnalyseEveryHand)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void BM_AnalyseEveryHandByRules(benchmark::State& state) {
  AnalyseEveryHand<AnalyseHandByRules>(state);
}
BENCHMARK(BM_AnalyseEveryHandByRules)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void BM_ShuffleDeck(benchmark::State& state) {
  Deck deck;
  deck.DeckSize = static_cast<int16_t>(state.range(0));
  Random random([] { return uint64_t{7}; });
  for (auto _ : state) {
    ShuffleDeck(deck, random);
    benchmark::DoNotOptimize(deck.cards);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShuffleDeck)->Arg(52)->Arg(54);

// The reseed of every round: the clock folded into the generator's state, and the first draw
// after it (which turns the state over).
void BM_ReseedFromClock(benchmark::State& state) {
  Random random;
  for (auto _ : state) {
    random.ReseedFromClock();
    benchmark::DoNotOptimize(random.Uniform());
  }
}
BENCHMARK(BM_ReseedFromClock);

}  // namespace
}  // namespace tarvolin

BENCHMARK_MAIN();
