// The widget of one LED digit display: a row of seven-segment cells showing an amount.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "effects/led_digits.h"

namespace tarvolin {

class LedDisplay : public QWidget {
 public:
  // `display` is kCashDisplay, kBetDisplay or kCreditsDisplay. The widget takes the name of the
  // display's cells (Img_Pot, Img_Bet, Img_Credits) and its cells are named with their position
  // appended (Img_Pot_0 ... Img_Pot_6). Every cell starts as digit 0 of row 0, strip element 0.
  explicit LedDisplay(int display, QWidget* parent = nullptr);

  int display() const { return display_; }
  int positions() const { return static_cast<int>(cells_.size()); }

  // Loads strip element 0..2 (colour index \ 3) for drawing; takes effect at the next ShowValue.
  void SetDigitColour(int element);
  int element() const { return element_; }
  // The colour row 0..2 (colour index mod 3) that ShowValue draws.
  void SetRow(int row);
  int row() const { return row_; }
  // Both of the above from a colour index 0..8 (anything else is red); shows at the next
  // ShowValue.
  void SetColourIndex(int index);

  // Lays `value` into the cells (see LayDigits) and repaints them. An amount wider than the
  // display shows its lowest digits, and the whole amount ("$12,345,678") as the tooltip.
  void ShowValue(int64_t value);
  const LedCellRef& cell(int position) const { return cells_.at(position); }
  // The picture position `position` shows now, at its current size, drawn at the device-pixel
  // `ratio` (by default the screen's) and carrying it.
  QImage CellPicture(int position, qreal ratio = 0) const;
  // The whole row as the display paints it: every cell drawn at `ratio` (by default the
  // screen's) into one picture with cell edges on whole device pixels.
  QImage RowPicture(qreal ratio = 0) const;

  // Sizes the cells for a layout's scale factors (1, 1 at 640 x 480): cell j spans
  // round(13 j sx) .. round(13 (j + 1) sx), so the scaled cells meet without gaps; the row is
  // then centred in its parent, which puts it 8 pixels in from the design panel's edges.
  void ApplyLayout(double scaleX, double scaleY);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class Cell;
  // Where position `position` lies in the row's picture at `ratio`.
  QRect DeviceCellRect(int position, qreal ratio) const;
  int display_;
  int element_ = 0;
  int row_ = 0;
  std::vector<LedCellRef> cells_;
  std::vector<Cell*> views_;
};

// Redraws the three displays from the amounts, in the order cash, credits, bet.
void ShowDigits(LedDisplay& cash, LedDisplay& bet, LedDisplay& credits, int32_t cashValue,
                int16_t betValue, int32_t creditsValue);

}  // namespace tarvolin
