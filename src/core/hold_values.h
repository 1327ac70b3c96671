// The expected win of each of the 32 holds of a five-card hand, for the single draw and for
// both draws of Double Draw.
//
// A hold is a set of positions of the hand (bit i of `held` = position i of the FiveCards,
// 0..4). Its value is the average win in dollars over every way of drawing the discarded
// positions from the cards left in the deck, each final hand paid from the game's table at the
// bet: row r pays bet x per-dollar payout, and a natural royal flush at $5 pays the jackpot.
//
// Holds come best first. Equal values (exactly equal: compared as fractions where the value is
// exact) keep a fixed order: the hold of more cards first, then the smaller `held` mask. Exactly
// equal values are equal doubles too, so a hold is worse than the best exactly when its `value`
// is below the best's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/hand_rank.h"
#include "core/payout_table.h"
#include "core/strategy_tables.h"

namespace tarvolin {

// What a final hand pays.
struct Stakes {
  int bet = 5;                      // 1..5
  int32_t jackpot = kJackpotStart;  // the machine's progressive jackpot
  // With the option off the machine's jackpot stays at 4000 and is still paid for a natural
  // royal flush at $5, so `jackpot` is then ignored and 4000 is paid.
  bool jackpot_on = true;

  // What the natural royal flush pays at this bet.
  int64_t RoyalPay(GameId game) const;
  // What row r (1..N) of `game` pays at this bet.
  int64_t RowPay(GameId game, int row) const;
};

// What each paying row pays at some stakes: pay[r] for r = 1..N, pay[0] = 0. Every function
// that takes Stakes refuses a bet outside 1..5 or a negative jackpot (std::invalid_argument).
using RowPays = std::array<int64_t, kMaxPayoutRows + 1>;
RowPays PaysAt(GameId game, const Stakes& stakes);

struct HoldValue {
  uint8_t held = 0;  // bit i: position i is held
  double value = 0;  // expected win in dollars at the stakes
};

using HoldValues = std::array<HoldValue, 32>;

// The number of cards held.
inline int HeldCount(uint8_t held) { return __builtin_popcount(held); }

// The single draw, and the second draw of Double Draw: all 32 holds of `hand`, exact. `dead`
// are cards that are out of the deck besides the hand (at the second draw: the cards discarded
// at the first); at most five. Cards must be valid in the game's deck and all distinct. About a
// microsecond without dead cards.
HoldValues RankHolds(const StrategyTables& tables, const FiveCards& hand, const Stakes& stakes,
                     std::span<const CardCode> dead = {});

// The value of the best hold alone.
double BestHoldValue(const StrategyTables& tables, const FiveCards& hand, const Stakes& stakes,
                     std::span<const CardCode> dead = {});

// The win summed over every hand that holds each set of 0 to 4 cards, at one stake: what valuing
// many hands at the same stake reads (a few megabytes; built in a few milliseconds).
class WinSums {
 public:
  // Keeps a reference to `tables`, which must outlive it.
  WinSums(const StrategyTables& tables, const Stakes& stakes, int threads = 0);

  // The value of the best single-draw hold of the hand of five sorted card indices (CardIndex);
  // no checks, for loops over many hands.
  double BestHoldValue(const int* sorted) const;

 private:
  const StrategyTables& tables_;
  RowPays pay_;
  std::array<std::vector<int64_t>, 5> sums_;
  double per_completion_[6];  // 1 / completions of a hold of k cards
};

// The first draw of Double Draw at one stake: the value of a hold is the average, over its
// completions, of the value of the best second-draw hold of the resulting hand. To keep that
// instant, the second draw is valued as if the cards discarded at the first draw were back in
// the deck (the single-draw value of the resulting hand); docs/strategy.md gives the error this
// makes against the exact figure. Building takes 0.1-0.3 s on two cores (20-25 MB while it
// builds, 2-2.5 MB kept); the values of one hand then take one or two microseconds.
class DoubleDrawTable {
 public:
  // `deal_sum`, when given, receives the best first-draw value summed over every deal of the
  // deck (what the machine's return needs, at little extra cost while building).
  static std::shared_ptr<const DoubleDrawTable> Build(std::shared_ptr<const StrategyTables> tables,
                                                      const Stakes& stakes, int threads = 0,
                                                      double* deal_sum = nullptr);

  const StrategyTables& tables() const { return *tables_; }
  const Stakes& stakes() const { return stakes_; }

  // All 32 first-draw holds of `hand`, best first.
  HoldValues RankHolds(const FiveCards& hand) const;
  // The value of the best first-draw hold.
  double BestValue(const FiveCards& hand) const;

 private:
  DoubleDrawTable() = default;
  friend class DoubleDrawBuilder;

  // g[T] for each subset T of the hand: the best second-draw values summed over the hands that
  // hold T and none of the hand's other cards; `second` is the best second-draw value of the
  // hand itself.
  void FirstDrawSums(const int* sorted, double second, double* g) const;
  double BestFromSums(const double* g) const;

  std::shared_ptr<const StrategyTables> tables_;
  Stakes stakes_;
  // sums_[k][index]: the sum of the single-draw best values of every hand containing the set.
  std::array<std::vector<double>, 5> sums_;
};

// The exact first-draw value of one Double Draw hold: every completion's second draw valued
// exactly, with the first draw's discards out of the deck. On one core: a discard of one or two
// takes milliseconds, of three about 40 ms, of four about a second, of five (1.5 million second
// draws) about 10 s. For measuring the approximation, or refining a few holds on a worker thread.
double ExactDoubleDrawHoldValue(const StrategyTables& tables, const FiveCards& hand, uint8_t held,
                                const Stakes& stakes, int threads = 0);

}  // namespace tarvolin
