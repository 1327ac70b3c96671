/*
 * Values a hold by inclusion and exclusion. For every subset of the hand's cards it looks up the
 * win summed over all hands containing that subset, then subtracts card by card until just the
 * hands that draw none of the discards remain, and divides by the number of completions.
 * Single-draw holds are ranked on integer sums. WinSums stores such sums for one stake, and the
 * Double Draw build uses it to value every hand before summing those values into its own tables,
 * so that build order is fixed. The exact Double Draw figure instead enumerates every first-draw
 * completion.
 */
#include "core/hold_values.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/card_sets.h"
#include "core/parallel_for.h"
#include "core/suit_symmetry.h"

namespace tarvolin {

using card_sets::C;

int64_t Stakes::RoyalPay(GameId game) const {
  // At a bet of 5 the payout table is not consulted; a bet of 4 pays four times row 1's per-dollar
  // figure.
  if (bet == 5) return jackpot_on ? jackpot : kJackpotStart;
  return int64_t{bet} * GetPayoutTable(game).row[1].per_dollar;
}

int64_t Stakes::RowPay(GameId game, int row) const {
  if (row == 1) return RoyalPay(game);
  return int64_t{bet} * GetPayoutTable(game).row[row].per_dollar;
}

RowPays PaysAt(GameId game, const Stakes& stakes) {
  // The stakes are checked here, once, so the lookups that later read the row pays need no check
  // of their own.
  if (stakes.bet < 1 || stakes.bet > 5) throw std::invalid_argument("the bet must be $1 to $5");
  if (stakes.jackpot < 0) throw std::invalid_argument("the jackpot cannot be negative");
  // Zero-filled, so row 0 and the rows beyond this game's last one pay nothing.
  RowPays pay{};
  const int rows = GetPayoutTable(game).rows;
  for (int r = 1; r <= rows; ++r) pay[r] = stakes.RowPay(game, r);
  return pay;
}

namespace {

// The cards of the hand and the dead cards as sorted card indices, with the hand position of
// each (-1 for a dead card).
struct CardSet {
  int size = 0;
  int card[10];
  int position[10];
  // Indexed by `held`, whose bits are hand positions, while the bits of the mask are places in
  // sorted order. If position 0 holds the fourth lowest card, hold_mask[1] is 8.
  uint32_t hold_mask[32];  // the set mask of each hold of the hand
};

CardSet SortedCards(const StrategyTables& tables, const FiveCards& hand,
                    std::span<const CardCode> dead) {
  // Five hand cards and five dead ones fill the fixed arrays of ten, so this must come before any
  // card is stored.
  if (dead.size() > 5) throw std::invalid_argument("more than five dead cards");
  CardSet set;
  std::pair<int, int> cards[10];
  for (int i = 0; i < 5; ++i) cards[set.size++] = {CardIndex(hand[i]), i};
  for (CardCode c : dead) cards[set.size++] = {CardIndex(c), -1};
  for (int i = 1; i < set.size; ++i) {  // a few cards: insertion sort
    for (int j = i; j > 0 && cards[j] < cards[j - 1]; --j) std::swap(cards[j], cards[j - 1]);
  }
  for (int i = 0; i < set.size; ++i) {
    if (cards[i].first < 0 || cards[i].first >= tables.deck_size()) {
      throw std::invalid_argument("card " + std::to_string(cards[i].first + 1) +
                                  " is not in the deck of this game");
    }
    // Sorting has put equal cards side by side, so comparing neighbours finds every duplicate,
    // whether within the hand, within the dead cards or across the two.
    if (i > 0 && cards[i].first == cards[i - 1].first) {
      throw std::invalid_argument("card " + std::to_string(cards[i].first + 1) + " twice");
    }
    set.card[i] = cards[i].first;
    set.position[i] = cards[i].second;
  }
  for (int held = 0; held < 32; ++held) {
    uint32_t mask = 0;
    for (int i = 0; i < set.size; ++i) {
      // A dead card never enters a hold's mask. Its position of -1 has to be tested first, because
      // shifting by a negative count is undefined.
      if (set.position[i] >= 0 && (held >> set.position[i] & 1)) mask |= 1u << i;
    }
    set.hold_mask[held] = mask;
  }
  return set;
}

// The win summed over every completion of each subset H of the set that avoids the rest of
// the set: g[H] = sum over T >= H of (-1)^|T - H| x (the win summed over every hand holding T).
void HoldSums(const StrategyTables& tables, const CardSet& set, const RowPays& pay, int64_t* g) {
  const uint32_t all = 1u << set.size;
  int32_t index[1024];
  index[0] = 0;
  g[0] = tables.Weighted(0, 0, pay.data());
  for (uint32_t t = 1; t < all; ++t) {
    const int k = __builtin_popcount(t);
    // No five-card hand contains more than five cards, so the sum is zero. The index may stay
    // unset: it is read again just for sets of at most five cards, which come from sets of at most
    // four.
    if (k > 5) {
      g[t] = 0;
      continue;
    }
    const int top = 31 - __builtin_clz(t);
    // A set's index is the sum of C(card, place) with places counted from 1 in ascending order:
    // cards 2, 9 and 17 give 2 + 36 + 680 = 718. Taking off the top card leaves a smaller t,
    // already indexed, but this works only if the cards are sorted.
    index[t] = index[t ^ (1u << top)] + static_cast<int32_t>(C(set.card[top], k));
    g[t] = tables.Weighted(k, index[t], pay.data());
  }
  // Pass i removes the hands containing card i from every subset that lacks it. For two cards a
  // and b, g[0] ends as S(none) - S(a) - S(b) + S(ab). Entries with the bit set don't change
  // during their own pass, so updating in place is sound. Dead cards take part too, which keeps
  // them out of every draw.
  for (int i = 0; i < set.size; ++i) {
    const uint32_t bit = 1u << i;
    for (uint32_t t = 0; t < all; ++t) {
      if (!(t & bit)) g[t] -= g[t | bit];
    }
  }
}

// The value kept as a fraction, so that ties are found without rounding.
struct ExactHold {
  uint8_t held;
  int64_t sum;  // the win summed over the completions
  int64_t completions;
};

// Best first; equal values: more cards held, then the smaller mask.
bool ExactlyBetter(const ExactHold& a, const ExactHold& b) {
  // Cross-multiplied instead of divided: 10/4 and 5/2 both give 20 and tie exactly. The 128-bit
  // type holds the product of any two 64-bit factors.
  const __int128 left = static_cast<__int128>(a.sum) * b.completions;
  const __int128 right = static_cast<__int128>(b.sum) * a.completions;
  if (left != right) return left > right;
  if (HeldCount(a.held) != HeldCount(b.held)) return HeldCount(a.held) > HeldCount(b.held);
  return a.held < b.held;
}

// Fills `out` in order of `held`, not of value; the callers sort it or pick the best.
void ExactHolds(const StrategyTables& tables, const FiveCards& hand, const Stakes& stakes,
                std::span<const CardCode> dead, ExactHold* out) {
  const CardSet set = SortedCards(tables, hand, dead);
  int64_t g[1024];
  HoldSums(tables, set, PaysAt(tables.game(), stakes), g);
  // Draws come from what is left after the hand and the dead cards. With 52 cards and none dead,
  // holding three leaves C(47, 2) = 1081 completions.
  const int left = tables.deck_size() - set.size;
  for (int held = 0; held < 32; ++held) {
    out[held] = {static_cast<uint8_t>(held), g[set.hold_mask[held]],
                 C(left, 5 - HeldCount(static_cast<uint8_t>(held)))};
  }
}

}  // namespace

HoldValues RankHolds(const StrategyTables& tables, const FiveCards& hand, const Stakes& stakes,
                     std::span<const CardCode> dead) {
  ExactHold holds[32];
  ExactHolds(tables, hand, stakes, dead, holds);
  // Sorted while still fractions; the doubles are made afterwards, so rounding cannot affect the
  // order.
  std::sort(holds, holds + 32, ExactlyBetter);
  HoldValues values;
  for (int i = 0; i < 32; ++i) {
    values[i] = {holds[i].held, static_cast<double>(holds[i].sum) / holds[i].completions};
  }
  return values;
}

WinSums::WinSums(const StrategyTables& tables, const Stakes& stakes, int threads)
    : tables_(tables), pay_(PaysAt(tables.game(), stakes)) {
  const int deck = tables.deck_size(), workers = WorkerCount(threads);
  // Stops at four cards, since a full hand's win is read directly from its row.
  for (int k = 0; k <= 4; ++k) {
    std::vector<int64_t>& sums = sums_[k];
    sums.resize(C(deck, k));
    constexpr int64_t kChunk = 4096;
    const int64_t size = static_cast<int64_t>(sums.size());
    // Chunks cover separate index ranges, so workers write to `sums` without a lock. For 52 cards
    // the 270725 four-card sets make 67 chunks, the last one short. The smaller levels run on one
    // worker.
    ParallelFor((size + kChunk - 1) / kChunk, k == 4 ? workers : 1, [&](int, int64_t chunk) {
      const int64_t last = std::min(size, (chunk + 1) * kChunk);
      for (int64_t i = chunk * kChunk; i < last; ++i) {
        sums[i] = tables.Weighted(k, static_cast<int32_t>(i), pay_.data());
      }
    });
  }
  // Reciprocals taken once, so that valuing a hand multiplies instead of dividing.
  for (int k = 0; k <= 5; ++k) per_completion_[k] = 1.0 / C(deck - 5, 5 - k);
}

// Does the work of HoldSums for five cards and no dead ones, reading stored sums. Bits follow
// sorted order and are never mapped back to hand positions, as only the maximum is returned.
double WinSums::BestHoldValue(const int* sorted) const {
  int32_t index[32];
  int64_t g[32];
  index[0] = 0;
  g[0] = sums_[0][0];
  for (uint32_t t = 1; t < 32; ++t) {
    const int k = __builtin_popcount(t);
    const int top = 31 - __builtin_clz(t);
    index[t] = index[t ^ (1u << top)] + static_cast<int32_t>(C(sorted[top], k));
    g[t] = k == 5 ? pay_[tables_.HandRow(index[t])] : sums_[k][index[t]];
  }
  for (int i = 0; i < 5; ++i) {
    const uint32_t bit = 1u << i;
    for (uint32_t t = 0; t < 32; ++t) {
      if (!(t & bit)) g[t] -= g[t | bit];
    }
  }
  double best = 0;
  for (uint32_t t = 0; t < 32; ++t) {
    best = std::max(best, static_cast<double>(g[t]) * per_completion_[__builtin_popcount(t)]);
  }
  return best;
}

double BestHoldValue(const StrategyTables& tables, const FiveCards& hand, const Stakes& stakes,
                     std::span<const CardCode> dead) {
  ExactHold holds[32];
  ExactHolds(tables, hand, stakes, dead, holds);
  // ExactlyBetter orders the best hold first, so the minimum under it is the highest value.
  const ExactHold& best = *std::min_element(holds, holds + 32, ExactlyBetter);
  return static_cast<double>(best.sum) / best.completions;
}

// ---- Double Draw ----

namespace {

// Best first; equal values: more cards held, then the smaller mask.
bool ValueBetter(const HoldValue& a, const HoldValue& b) {
  // Compared without a tolerance: near-equality is not transitive, and std::sort needs a
  // consistent order.
  if (a.value != b.value) return a.value > b.value;
  if (HeldCount(a.held) != HeldCount(b.held)) return HeldCount(a.held) > HeldCount(b.held);
  return a.held < b.held;
}

}  // namespace

// A friend of DoubleDrawTable, so it can call the private constructor and fill the private tables.
class DoubleDrawBuilder {
 public:
  static std::shared_ptr<const DoubleDrawTable> Build(std::shared_ptr<const StrategyTables> tables,
                                                      const Stakes& stakes, int threads,
                                                      double* deal_sum) {
    const int workers = WorkerCount(threads);
    std::shared_ptr<DoubleDrawTable> dd(new DoubleDrawTable);
    dd->tables_ = tables;
    dd->stakes_ = stakes;
    const int deck = tables->deck_size();
    // The best single-draw value of every hand, from one hand of each suit class.
    std::vector<double> best(C(deck, 5));
    const SuitSymmetry symmetry(tables->game(), deck);
    {
      // The enclosing block frees these sums before the Double Draw levels are built.
      const WinSums wins(*tables, stakes, workers);
      symmetry.ForEachClass(workers, [&](int, const int* cards, int32_t, int) {
        const double value = wins.BestHoldValue(cards);
        // Hands that differ by a suit symmetry share one value, so it is worked out once and
        // copied to every image.
        symmetry.ForEachImage(cards, [&](int32_t index) { best[index] = value; });
      });
    }
    card_sets::SumLevel(4, deck, 1, best, dd->sums_[4], workers);
    // Runs downward because each level is summed from the one above it.
    for (int k = 3; k >= 0; --k) {
      card_sets::SumLevel(k, deck, 1, dd->sums_[k + 1], dd->sums_[k], workers);
    }
    // Needs all of sums_ complete. Each class counts `weight` times, and each worker adds into its
    // own slot, joined at the end.
    if (deal_sum) {
      std::vector<double> sums(workers, 0.0);
      symmetry.ForEachClass(workers, [&](int worker, const int* cards, int32_t index, int weight) {
        double g[32];
        dd->FirstDrawSums(cards, best[index], g);
        sums[worker] += weight * dd->BestFromSums(g);
      });
      *deal_sum = 0;
      for (double s : sums) *deal_sum += s;
    }
    return dd;
  }
};

std::shared_ptr<const DoubleDrawTable> DoubleDrawTable::Build(
    std::shared_ptr<const StrategyTables> tables, const Stakes& stakes, int threads,
    double* deal_sum) {
  return DoubleDrawBuilder::Build(std::move(tables), stakes, threads, deal_sum);
}

void DoubleDrawTable::FirstDrawSums(const int* sorted, double second, double* g) const {
  int32_t index[32];
  index[0] = 0;
  g[0] = sums_[0][0];
  for (uint32_t t = 1; t < 32; ++t) {
    const int k = __builtin_popcount(t);
    const int top = 31 - __builtin_clz(t);
    index[t] = index[t ^ (1u << top)] + static_cast<int32_t>(C(sorted[top], k));
    // The whole hand has no entry in sums_, hence `second`. With 52 cards, a four-card set lies in
    // 48 hands; subtracting the hand itself leaves the 47 real draws.
    g[t] = k == 5 ? second : sums_[k][index[t]];
  }
  for (int i = 0; i < 5; ++i) {
    const uint32_t bit = 1u << i;
    for (uint32_t t = 0; t < 32; ++t) {
      if (!(t & bit)) g[t] -= g[t | bit];
    }
  }
}

// Expects g as FirstDrawSums leaves it, after the subtraction.
double DoubleDrawTable::BestFromSums(const double* g) const {
  const int left = tables_->deck_size() - 5;
  double best = 0;
  for (uint32_t t = 0; t < 32; ++t) {
    best = std::max(best, g[t] / C(left, 5 - __builtin_popcount(t)));
  }
  return best;
}

HoldValues DoubleDrawTable::RankHolds(const FiveCards& hand) const {
  const CardSet set = SortedCards(*tables_, hand, {});
  double g[32];
  FirstDrawSums(set.card, ::tarvolin::BestHoldValue(*tables_, hand, stakes_), g);
  const int left = tables_->deck_size() - 5;
  HoldValues values;
  for (int held = 0; held < 32; ++held) {
    // Goes through hold_mask because g is indexed by sorted places while `held` refers to hand
    // positions.
    values[held] = {static_cast<uint8_t>(held),
                    g[set.hold_mask[held]] / C(left, 5 - HeldCount(static_cast<uint8_t>(held)))};
  }
  std::sort(values.begin(), values.end(), ValueBetter);
  return values;
}

double DoubleDrawTable::BestValue(const FiveCards& hand) const {
  const CardSet set = SortedCards(*tables_, hand, {});
  double g[32];
  FirstDrawSums(set.card, ::tarvolin::BestHoldValue(*tables_, hand, stakes_), g);
  return BestFromSums(g);
}

double ExactDoubleDrawHoldValue(const StrategyTables& tables, const FiveCards& hand, uint8_t held,
                                const Stakes& stakes, int threads) {
  SortedCards(tables, hand, {});  // checks the hand
  CardCode kept[5], discarded[5];
  int n_kept = 0, n_discarded = 0;
  for (int i = 0; i < 5; ++i) {
    if (held >> i & 1) {
      kept[n_kept++] = hand[i];
    } else {
      discarded[n_discarded++] = hand[i];
    }
  }
  std::vector<CardCode> rest;
  for (CardCode c = 1; c <= tables.deck_size(); ++c) {
    if (std::find(hand.begin(), hand.end(), c) == hand.end()) rest.push_back(c);
  }
  const int draw = n_discarded;
  // Holding two of five from 52 cards gives C(47, 3) = 16215 completions, in 64 chunks.
  const int64_t completions = C(static_cast<int>(rest.size()), draw);
  constexpr int64_t kChunk = 256;
  const int64_t chunks = (completions + kChunk - 1) / kChunk;
  const int workers = WorkerCount(threads);
  std::vector<double> sums(workers, 0.0);
  const std::span<const CardCode> dead(discarded, n_discarded);
  ParallelFor(chunks, workers, [&](int worker, int64_t chunk) {
    int s[5];
    const int64_t first = chunk * kChunk, last = std::min(completions, first + kChunk);
    // Each chunk finds its own starting set, so chunks can run in any order. Holding all five
    // cards has a single completion with nothing to draw, so the set functions are skipped.
    if (draw > 0) card_sets::SetOfIndex(first, draw, s);
    double sum = 0;
    for (int64_t i = first; i < last; ++i) {
      FiveCards second;
      for (int j = 0; j < n_kept; ++j) second[j] = kept[j];
      for (int j = 0; j < draw; ++j) second[n_kept + j] = rest[s[j]];
      // The first draw's discards are passed as dead. They cannot clash with the new hand, which
      // is made of kept cards and cards from `rest`.
      sum += BestHoldValue(tables, second, stakes, dead);
      if (draw > 0) card_sets::NextSet(s, draw);
    }
    sums[worker] += sum;
  });
  double total = 0;
  for (double s : sums) total += s;
  return total / completions;
}

}  // namespace tarvolin
