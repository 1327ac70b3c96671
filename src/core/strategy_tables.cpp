/*
 * Counts, for every set of up to five cards of a game's deck, the hands that contain it by the row
 * they pay, and keeps one finished table per game. Build works from the top down: it ranks each
 * five-card hand once, tallies level 4 from those rows and then gets each lower level from the one
 * above. A set is found by its SetIndex, and the loops visit sets in index order so that index and
 * set stay in step. GameTables builds on first use; after that the tables are const and shared by
 * the callers.
 */
#include "core/strategy_tables.h"

#include <array>
#include <mutex>

#include "core/card_sets.h"
#include "core/hand_rank.h"
#include "core/parallel_for.h"
#include "core/payout_table.h"

namespace tarvolin {
using card_sets::C;
using card_sets::FirstSetWithTop;
using card_sets::ForEachSuperset;
using card_sets::kMaxDeck;
using card_sets::NextSet;
using card_sets::SumLevel;

int64_t StrategyTables::Choose(int n, int k) {
  if (n < 0 || k < 0 || k > 6 || n > kMaxDeck + 1) return 0;
  return C(n, k);
}

// The card indices must be ascending. For {0, 2, 3} the sum is C(0,1) + C(2,2) + C(3,3) = 0 + 1 +
// 1 = 2, which follows {0, 1, 2} at 0 and {0, 1, 3} at 1.
int32_t StrategyTables::SetIndex(const int* sorted, int k) {
  int64_t index = 0;
  for (int i = 0; i < k; ++i) index += C(sorted[i], i + 1);
  return static_cast<int32_t>(index);
}

std::shared_ptr<const StrategyTables> StrategyTables::Build(GameId game, int threads) {
  const int workers = WorkerCount(threads);
  std::shared_ptr<StrategyTables> t(new StrategyTables);
  t->game_ = IsValidGame(game) ? game : GameId{kJacksOrBetter};
  t->deck_size_ = GetGameInfo(t->game_).deck_size;
  t->rows_ = GetPayoutTable(t->game_).rows;
  const int deck = t->deck_size_, rows = t->rows_;

  // The row each hand-rank code pays.
  std::array<uint8_t, 16> row_of{};
  for (HandRank code = HAND_FOUR_DEUCES; code <= HAND_ROYAL_NATURAL; ++code) {
    const auto paying = PayingRow(t->game_, code);
    row_of[code - HAND_FOUR_DEUCES] = paying ? static_cast<uint8_t>(paying->row) : 0;
  }

  // Level 5: the row of every hand, by the evaluator itself.
  t->hand_row_.assign(C(deck, 5), 0);
  ParallelFor(deck - 4, workers, [&](int, int64_t item) {
    // Each work item takes the sets with one highest card, which fill a block of their own in the
    // index, so workers never write the same entry. In a 52-card deck item 0 has top 51 and
    // 249,900 hands; the last, item 47, has top 4 and one hand.
    const int top = deck - 1 - static_cast<int>(item);
    int s[5];
    int32_t index = FirstSetWithTop(s, 5, top);
    for (int64_t n = C(top, 4); n > 0; --n, ++index) {
      const FiveCards cards = {static_cast<CardCode>(s[0] + 1), static_cast<CardCode>(s[1] + 1),
                               static_cast<CardCode>(s[2] + 1), static_cast<CardCode>(s[3] + 1),
                               static_cast<CardCode>(s[4] + 1)};
      t->hand_row_[index] = row_of[AnalyseHand(cards, t->game_) - HAND_FOUR_DEUCES];
      NextSet(s, 5);
    }
  });

  // Level 4: the rows of the hands each four cards make with every fifth.
  t->level4_.assign(C(deck, 4) * rows, 0);
  ParallelFor(deck - 3, workers, [&](int, int64_t item) {
    const int top = deck - 1 - static_cast<int>(item);
    int s[4];
    int32_t index = FirstSetWithTop(s, 4, top);
    for (int64_t n = C(top, 3); n > 0; --n, ++index) {
      uint8_t* counts = &t->level4_[static_cast<size_t>(index) * rows];
      ForEachSuperset(s, 4, deck, [&](int, int32_t up) {
        const int row = t->hand_row_[up];
        if (row != 0) ++counts[row - 1];
      });
      NextSet(s, 4);
    }
  });

  // The order is fixed: each call reads the level filled just before it.
  SumLevel(3, deck, rows, t->level4_, t->level3_, workers);
  SumLevel(2, deck, rows, t->level3_, t->level2_, workers);
  SumLevel(1, deck, rows, t->level2_, t->level1_, workers);
  SumLevel(0, deck, rows, t->level1_, t->level0_, workers);
  return t;
}

int64_t StrategyTables::Count(int k, int32_t index, int row) const {
  // At levels 0 to 4 row must be at least 1: row 0 would land on the last counter of the set
  // before.
  const size_t at = static_cast<size_t>(index) * rows_ + row - 1;
  switch (k) {
    case 0:
      return level0_[at];
    case 1:
      return level1_[at];
    case 2:
      return level2_[at];
    case 3:
      return level3_[at];
    case 4:
      return level4_[at];
    default:
      return hand_row_[index] == row ? 1 : 0;
  }
}

void StrategyTables::Counts(int k, int32_t index, int64_t* out) const {
  const size_t at = static_cast<size_t>(index) * rows_;
  auto copy = [&](const auto& level) {
    for (int r = 0; r < rows_; ++r) out[r + 1] = level[at + r];
  };
  switch (k) {
    case 0:
      copy(level0_);
      break;
    case 1:
      copy(level1_);
      break;
    case 2:
      copy(level2_);
      break;
    case 3:
      copy(level3_);
      break;
    case 4:
      copy(level4_);
      break;
    default:
      for (int r = 1; r <= rows_; ++r) out[r] = hand_row_[index] == r ? 1 : 0;
  }
}

int64_t StrategyTables::Weighted(int k, int32_t index, const int64_t* pay) const {
  const size_t at = static_cast<size_t>(index) * rows_;
  auto dot = [&](const auto& level) {
    int64_t sum = 0;
    // The count is widened to 64 bits before the multiplication. Counts 3 and 1 with payouts 10
    // and 50 add up to 80.
    for (int r = 0; r < rows_; ++r) sum += int64_t{level[at + r]} * pay[r + 1];
    return sum;
  };
  switch (k) {
    case 0:
      return dot(level0_);
    case 1:
      return dot(level1_);
    case 2:
      return dot(level2_);
    case 3:
      return dot(level3_);
    case 4:
      return dot(level4_);
    default:
      return hand_row_[index] == 0 ? 0 : pay[hand_row_[index]];
  }
}

size_t StrategyTables::MemoryBytes() const {
  // The factors 2 and 4 are the byte sizes of the level elements and must follow any change of
  // their types.
  return sizeof(*this) + hand_row_.size() + level4_.size() + 2 * level3_.size() +
         2 * level2_.size() + 4 * level1_.size() + 4 * level0_.size();
}

namespace {

struct TableCache {
  std::mutex mutex;
  std::array<std::once_flag, kGameCount + 1> once;
  std::array<std::shared_ptr<const StrategyTables>, kGameCount + 1> tables;
};

TableCache& Cache() {
  static TableCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const StrategyTables> GameTables(GameId game) {
  if (!IsValidGame(game)) game = kJacksOrBetter;
  TableCache& cache = Cache();
  // The build runs outside the mutex, which is taken only to store the result, so
  // GameTablesIfBuilt does not wait for it. If Build throws, the flag stays unset and the next
  // caller tries again.
  std::call_once(cache.once[game], [&] {
    auto built = StrategyTables::Build(game);
    std::lock_guard lock(cache.mutex);
    cache.tables[game] = std::move(built);
  });
  std::lock_guard lock(cache.mutex);
  return cache.tables[game];
}

std::shared_ptr<const StrategyTables> GameTablesIfBuilt(GameId game) {
  if (!IsValidGame(game)) game = kJacksOrBetter;
  TableCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return cache.tables[game];
}

}  // namespace tarvolin
