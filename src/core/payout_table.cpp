/*
 * Looks up what a game pays and turns its payout table into the text and pixel sizes of the grid.
 * The figures come from GetGameInfo, so nothing here keeps state.
 */
#include "core/payout_table.h"

#include "core/games.h"

namespace tarvolin {

const PayoutTable& GetPayoutTable(GameId game) { return GetGameInfo(game).payout; }

std::optional<PayingHand> PayingRow(GameId game, HandRank code) {
  for (const HandRow& r : GetGameInfo(game).rows) {
    if (r.code == code) return r.hand;
  }
  return std::nullopt;
}

std::string JackpotCellText(int32_t jackpot) { return "$" + std::to_string(jackpot); }

std::vector<std::array<std::string, kGridColumns>> PayoutGridText(GameId game, int32_t jackpot) {
  const PayoutTable& table = GetPayoutTable(game);
  std::vector<std::array<std::string, kGridColumns>> cells(table.rows + 1);
  cells[0] = {"Hand    /    Bet", "$1", "$2", "$3", "$4", "$5"};
  for (int r = 1; r <= table.rows; ++r) {
    cells[r][0] = std::string(table.row[r].name);
    for (int c = 1; c <= 5; ++c) {
      cells[r][c] = "$" + std::to_string(int32_t{table.row[r].per_dollar} * c);
    }
  }
  // Overwrites the plain five-dollar product the loop put there, so it has to follow the loop.
  cells[1][5] = JackpotCellText(jackpot);
  return cells;
}

GridSizes PayoutGridSizes(int width, int height, int hand_rows) {
  GridSizes sizes;
  const int rows = hand_rows + 1;
  // One pixel per row is held back, and the first r rows take the remainder: height 240 with 10
  // hand rows gives 238 / 11 = 21, remainder 7, so seven rows of 21 and four of 20.
  const int q = (height - 2) / rows, r = (height - 2) % rows;
  for (int i = 0; i < rows; ++i) sizes.row_heights.push_back(i < r ? q : q - 1);
  const int u = (width - 2) / 8, r2 = (width - 2) % 8;
  sizes.column_widths[0] = 3 * u;
  for (int i = 1; i < kGridColumns; ++i) sizes.column_widths[i] = i < r2 ? u : u - 1;
  return sizes;
}

}  // namespace tarvolin
