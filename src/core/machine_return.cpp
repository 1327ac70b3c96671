#include "core/machine_return.h"

#include <cmath>
#include <limits>
#include <map>

#include "core/card_sets.h"
#include "core/parallel_for.h"
#include "core/suit_symmetry.h"

namespace tarvolin {

double MachineReturn(std::shared_ptr<const StrategyTables> tables, const Stakes& stakes,
                     bool double_draw, int threads) {
  const int workers = WorkerCount(threads);
  double total = 0;
  if (double_draw) {
    DoubleDrawTable::Build(tables, stakes, workers, &total);
  } else {
    const SuitSymmetry symmetry(tables->game(), tables->deck_size());
    const WinSums wins(*tables, stakes, workers);
    std::vector<double> sums(workers, 0.0);
    symmetry.ForEachClass(workers, [&](int worker, const int* cards, int32_t, int weight) {
      sums[worker] += weight * wins.BestHoldValue(cards);
    });
    for (double s : sums) total += s;
  }
  return total / card_sets::C(tables->deck_size(), 5) / stakes.bet;
}

std::optional<double> BreakEvenJackpot(std::shared_ptr<const StrategyTables> tables,
                                       bool double_draw, int threads) {
  // The $5 return, as a function of the jackpot, is the best of straight lines (one for each
  // way of playing), so it is convex and, paying more for a royal, never falls. The line
  // through the returns at a - 1 and a therefore lies below it away from [a - 1, a], and its
  // root never lies left of the true one: from a = 4000 these roots fall to the whole-dollar
  // step that holds the break-even point, inside which the return is a line again.
  std::map<int64_t, double> known;
  auto excess = [&](int64_t jackpot) {
    auto it = known.find(jackpot);
    if (it != known.end()) return it->second;
    Stakes stakes;
    stakes.bet = 5;
    stakes.jackpot = static_cast<int32_t>(jackpot);
    const double e = MachineReturn(tables, stakes, double_draw, threads) - 1.0;
    known[jackpot] = e;
    return e;
  };
  constexpr int64_t kMaxJackpot = std::numeric_limits<int32_t>::max();
  int64_t a = kJackpotStart;
  for (int step = 0; step < 100; ++step) {
    if (a < 1) return std::nullopt;  // 100 % or more even with no jackpot at all
    const double high = excess(a), low = excess(a - 1);
    const double slope = high - low;
    if (low < 0 && high >= 0) return (a - 1) + (-low) / slope;
    if (slope <= 0) return std::nullopt;  // the royal cannot be made
    const double x = a - high / slope;
    if (x > kMaxJackpot) return std::nullopt;
    const int64_t next = static_cast<int64_t>(std::ceil(x));
    if (next == a) return std::nullopt;  // cannot happen on exact figures
    a = next;
  }
  return std::nullopt;
}

}  // namespace tarvolin
