// The payout tables of the eight games, the codes they pay, and the text of the payout grid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_id.h"
#include "core/hand_rank.h"

namespace tarvolin {

inline constexpr int kMaxPayoutRows = 10;
inline constexpr int kGridColumns = 6;  // hand names, then the bets $1..$5
inline constexpr int32_t kJackpotStart = 4000;

struct PayoutRow {
  std::string_view name;
  int16_t per_dollar;
};

struct PayoutTable {
  int rows;                                       // N: 9, 8 or 10
  std::array<PayoutRow, kMaxPayoutRows + 1> row;  // rows 1..N
};

const PayoutTable& GetPayoutTable(GameId game);

// A paying hand: its grid row and the name of its game event.
struct PayingHand {
  int row;
  std::string_view event;
};

// A hand a game pays for, and where.
struct HandRow {
  HandRank code;
  PayingHand hand;
};

// The row and event that `code` pays in `game`; nothing for a hand that pays nothing there.
std::optional<PayingHand> PayingRow(GameId game, HandRank code);

// The text of every cell of the grid: rows 0..N, columns 0..5. Cell (1, 5) shows the jackpot.
std::vector<std::array<std::string, kGridColumns>> PayoutGridText(GameId game, int32_t jackpot);

// The text of cell (1, 5).
std::string JackpotCellText(int32_t jackpot);

// Row heights and column widths for a grid of W x H pixels with N hand rows.
struct GridSizes {
  std::vector<int> row_heights;  // N + 1
  std::array<int, kGridColumns> column_widths;
};
GridSizes PayoutGridSizes(int width, int height, int hand_rows);

}  // namespace tarvolin
