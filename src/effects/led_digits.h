// The seven-segment LED artwork (digit and punctuation strips) and the cell arithmetic of the
// displays.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>

namespace tarvolin {

// A strip is a grid of 3 colour rows x 10 glyph columns of cells; cell n = row * 10 + column.
inline constexpr QSize kLedCellSize{13, 23};
inline constexpr int kLedColumns = 10;
inline constexpr int kLedRows = 3;
inline constexpr int kLedStripElements = 3;  // strip element e holds colours 3e, 3e + 1, 3e + 2
inline constexpr int kDigitColourCount = 9;

// The digit strips hold 0..9 by column; the punctuation strips hold, by column,
// "M", ":", "-", "+", ",", "$", "P", ".", "A" and a blank (all black).
enum class LedStrip { kDigits, kPunctuation };
inline constexpr int kPunctMinus = 2;
inline constexpr int kPunctBlank = 9;

// The three displays of the main window and their number of positions.
enum DigitDisplayId { kCashDisplay = 0, kBetDisplay = 1, kCreditsDisplay = 2 };
inline constexpr int kCashPositions = 7;
inline constexpr int kBetPositions = 4;
inline constexpr int kCreditsPositions = 7;
int DigitPositions(int display);

// Colour index 0..8: "Red", "Light Green", "White", "Blue", "Purple", "Turquoise", "Yellow",
// "Gray", "Green" (the colour menus' captions, in menu order).
const char* DigitColourCaption(int index);
QColor DigitColourRgb(int index);
constexpr int DigitColourElement(int index) { return index / 3; }
constexpr int DigitColourRow(int index) { return index % 3; }
// A colour index read from settings or a game file: 0..8 as it is; missing (-999), negative or
// above 8 gives 0, red.
int DigitColourFromSetting(int value);

// Where cell n lies in a strip drawn with `cellSize` cells.
QRect LedCellRect(int cell, QSize cellSize = kLedCellSize);

// The whole strip of `element` (0..2), 10 x 3 cells of `cellSize`: 130 x 69 at the design size.
QImage DrawLedStrip(LedStrip strip, int element, QSize cellSize = kLedCellSize);

// One cell of a strip, drawn at `cellSize` (not stretched) and cached. An element or cell out of
// range gives the blank cell; an empty size a null image.
QImage LedCell(LedStrip strip, int element, int cell, QSize cellSize = kLedCellSize);

// What one position of a display shows: a cell of its digit strip or of its punctuation strip.
struct LedCellRef {
  LedStrip strip = LedStrip::kDigits;
  int cell = 0;
  friend bool operator==(const LedCellRef&, const LedCellRef&) = default;
};

// Lays `value` into the positions of one display (position 0 leftmost) in colour row `row`:
// positions the number does not reach are blanks, its digits are right-aligned, 0 shows a
// single "0". A number wider than the display shows its lowest digits. A negative number
// shows a minus before its digits when there is room. Positions untouched keep their cell.
void LayDigits(int64_t value, int row, std::span<LedCellRef> positions);

}  // namespace tarvolin
