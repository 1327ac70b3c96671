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

void BM_AnalyseEveryHand(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  const std::vector<FiveCards> hands = EveryHand(GetGameInfo(game).deck_size);
  for (auto _ : state) {
    long sum = 0;
    for (const FiveCards& h : hands) sum += AnalyseHand(h, game);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
  state.SetLabel(std::string(GetGameInfo(game).name));
}
BENCHMARK(BM_AnalyseEveryHand)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace tarvolin

BENCHMARK_MAIN();
