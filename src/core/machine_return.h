// The whole game's return under the best hold of every hand, and the jackpot that breaks even.
//
// The return is the average win per dollar bet over every five-card deal of the game's deck,
// each played with its best hold (best at both draws with Double Draw, the first draw valued as
// DoubleDrawTable values it): 0.995439 for 99.5439 %. The single-draw figure is exact; the
// Double Draw figure is an estimate that runs low, by some 3 to 11 points depending on the game
// (docs/strategy.md). Hands that differ only by a relabelling of suits that the game cannot
// tell apart are valued once and weighted.
#pragma once

#include <optional>

#include "core/hold_values.h"
#include "core/strategy_tables.h"

namespace tarvolin {

// The return at `stakes`, as a fraction of the bet; `threads` workers (0: one per core).
// About 0.1 s on two cores for the single draw.
double MachineReturn(std::shared_ptr<const StrategyTables> tables, const Stakes& stakes,
                     bool double_draw, int threads = 0);

// The jackpot J at which the $5 game returns exactly 100 % (found by search on the exact
// return, to a hundredth of a dollar), or nothing when no jackpot of 0 .. 2^31-1 dollars does.
// The result may lie below 4000 for a table that pays more than 100 % there.
std::optional<double> BreakEvenJackpot(std::shared_ptr<const StrategyTables> tables,
                                       bool double_draw, int threads = 0);

}  // namespace tarvolin
