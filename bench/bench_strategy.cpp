// Speed of the strategy engine: the 32 holds of a dealt hand, a game's tables and the
// machine's return. Run under `taskset -c 0,1` too: the workers follow the cores allowed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/deck.h"
#include "core/hold_values.h"
#include "core/machine_return.h"
#include "core/strategy_tables.h"

namespace tarvolin {
namespace {

// Deals from a fixed seed, so every run measures the same hands of a game. The deck is shuffled
// anew for each hand, so hands are independent and may repeat.
std::vector<FiveCards> DealtHands(GameId game, int count) {
  Deck deck;
  deck.DeckSize = GetGameInfo(game).deck_size;
  uint64_t seed = 12345;
  // Steps the seed and returns the new value; the unsigned product wraps modulo 2^64, which is
  // well defined. The lambda refers to the local seed, so random must not leave this function.
  Random random([&seed] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; });
  std::vector<FiveCards> hands;
  for (int i = 0; i < count; ++i) {
    ShuffleDeck(deck, random);
    // The deck's cards are read from index 1, so the hand is cards 1 to 5.
    hands.push_back({deck.cards[1], deck.cards[2], deck.cards[3], deck.cards[4], deck.cards[5]});
  }
  return hands;
}

void Label(benchmark::State& state, GameId game) {
  state.SetLabel(std::string(GetGameInfo(game).name));
}

void BM_RankHolds(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  // Fetched before the loop, so that building the tables is not part of the time.
  const auto tables = GameTables(game);
  const std::vector<FiveCards> hands = DealtHands(game, 4096);
  const Stakes stakes;
  size_t i = 0;
  for (auto _ : state) {
    // Goes round the 4096 hands, so the time is a mean over many kinds of hand and not that of a
    // single one.
    benchmark::DoNotOptimize(RankHolds(*tables, hands[i++ % hands.size()], stakes));
  }
  state.SetItemsProcessed(state.iterations());
  Label(state, game);
}
// The argument is the game's number, 1 to 8 with both ends included.
BENCHMARK(BM_RankHolds)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_RankHoldsDoubleDrawFirst(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  // The stakes go in when the table is built, here outside the timing, so RankHolds below needs
  // only the hand.
  const auto dd = DoubleDrawTable::Build(GameTables(game), Stakes{});
  const std::vector<FiveCards> hands = DealtHands(game, 4096);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dd->RankHolds(hands[i++ % hands.size()]));
  state.SetItemsProcessed(state.iterations());
  Label(state, game);
}
BENCHMARK(BM_RankHoldsDoubleDrawFirst)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_RankHoldsSecondDraw(benchmark::State& state) {
  // Five dead cards, the most a first draw leaves.
  const GameId game = static_cast<GameId>(state.range(0));
  const auto tables = GameTables(game);
  const std::vector<FiveCards> hands = DealtHands(game, 4096);
  const Stakes stakes;
  size_t i = 0;
  for (auto _ : state) {
    const FiveCards& hand = hands[i++ % hands.size()];
    // The index has already moved on, so this is the next hand; after the last one it wraps to the
    // first.
    const FiveCards& other = hands[i % hands.size()];
    std::vector<CardCode> dead;
    for (CardCode c : other) {
      // Cards also in the hand are left out, so no card is both held and dead. If the two hands
      // share two cards, three are dead. Making this list is part of the time measured.
      if (std::find(hand.begin(), hand.end(), c) == hand.end()) dead.push_back(c);
    }
    benchmark::DoNotOptimize(RankHolds(*tables, hand, stakes, dead));
  }
  state.SetItemsProcessed(state.iterations());
  Label(state, game);
}
BENCHMARK(BM_RankHoldsSecondDraw)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_BuildTables(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  // Calls Build itself in each iteration, where the other benchmarks get their tables from
  // GameTables before the loop.
  for (auto _ : state) benchmark::DoNotOptimize(StrategyTables::Build(game));
  Label(state, game);
}
// Real time is used because the work is spread over worker threads, and the default CPU time
// counts the main thread alone.
BENCHMARK(BM_BuildTables)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MachineReturn(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  const auto tables = GameTables(game);
  // The last argument selects Double Draw: false here, true in BM_MachineReturnDoubleDraw.
  for (auto _ : state) benchmark::DoNotOptimize(MachineReturn(tables, Stakes{}, false));
  Label(state, game);
}
BENCHMARK(BM_MachineReturn)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MachineReturnDoubleDraw(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  const auto tables = GameTables(game);
  for (auto _ : state) benchmark::DoNotOptimize(MachineReturn(tables, Stakes{}, true));
  Label(state, game);
}
BENCHMARK(BM_MachineReturnDoubleDraw)
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BreakEvenJackpot(benchmark::State& state) {
  const GameId game = static_cast<GameId>(state.range(0));
  const auto tables = GameTables(game);
  // Takes no Stakes, unlike MachineReturn, since the jackpot is the result sought.
  for (auto _ : state) benchmark::DoNotOptimize(BreakEvenJackpot(tables, false));
  Label(state, game);
}
BENCHMARK(BM_BreakEvenJackpot)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvolin
BENCHMARK_MAIN();
