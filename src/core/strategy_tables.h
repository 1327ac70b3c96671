// The payout counts of one game over every set of 0 to 5 cards, from which any hold is valued.
//
// For each set S of k cards (k = 0..5) the table keeps, per paying row of the game's payout
// table, how many five-card hands of the game's deck contain S and rank into that row (the
// five-card level keeps just the row of each hand, one byte). The counts do not depend on the
// bet or the jackpot, so a new bet or jackpot needs no rebuild: a hold is valued by weighting
// the counts with the row payouts of the moment (see hold_values.h).
//
// Hands rank exactly as AnalyseHand ranks them and pay the row PayingRow gives, so jokers,
// deuces, one-eyed cards and the Two Pairs minimum are counted as the machine counts them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/card.h"
#include "core/games.h"

namespace tarvolin {

// The position of a card in a table: 0..deck-1 (the card code minus one).
inline int CardIndex(CardCode code) { return code - 1; }

class StrategyTables {
 public:
  // Builds the tables of `game` (under 0.1 s on two cores; `threads` workers, 0 for one per
  // core).
  static std::shared_ptr<const StrategyTables> Build(GameId game, int threads = 0);

  GameId game() const { return game_; }
  int deck_size() const { return deck_size_; }
  int rows() const { return rows_; }  // the paying rows 1..rows()

  // C(n, k) for n <= 54, k <= 5 (0 when k > n).
  static int64_t Choose(int n, int k);

  // The index of a set of k sorted card indices within its level (the combinatorial number).
  static int32_t SetIndex(const int* sorted, int k);

  // The paying row (0: pays nothing) of the hand whose five sorted card indices have `index`.
  int HandRow(int32_t index) const { return hand_row_[index]; }

  // How many five-card hands contain the set of level k (0..4) and index `index` and pay `row`
  // (1..rows()).
  int64_t Count(int k, int32_t index, int row) const;

  // The whole payout counts of one set of k cards (k = 0..5): out[row] for row 1..rows(),
  // out[0] left alone.
  void Counts(int k, int32_t index, int64_t* out) const;

  // The sum of count x pay[row] over the rows 1..rows() of one set of k cards (k = 0..5).
  int64_t Weighted(int k, int32_t index, const int64_t* pay) const;

  // The memory the tables hold, in bytes.
  size_t MemoryBytes() const;

 private:
  StrategyTables() = default;

  GameId game_ = kJacksOrBetter;
  int deck_size_ = 52;
  int rows_ = 0;
  std::vector<uint8_t> hand_row_;  // level 5: one row per hand
  std::vector<uint8_t> level4_;    // [index * rows + row - 1], at most 50 each
  std::vector<uint16_t> level3_;   // at most C(51, 2)
  std::vector<uint16_t> level2_;   // at most C(52, 3)
  std::vector<uint32_t> level1_;
  std::vector<uint32_t> level0_;
};

// The tables of `game`, built on first use and kept for the life of the program. Safe to call
// from any thread: concurrent first callers wait for one build. Call it from a worker thread
// where a build must not block (see GameTablesIfBuilt).
std::shared_ptr<const StrategyTables> GameTables(GameId game);

// The tables of `game` if they are already built, else nullptr; never blocks on a build.
std::shared_ptr<const StrategyTables> GameTablesIfBuilt(GameId game);

}  // namespace tarvolin
