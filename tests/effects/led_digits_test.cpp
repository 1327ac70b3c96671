/*
 * Checks the LED number display from the bottom up: laying a number out as cell references,
 * drawing the strips those references point into, and the widget that joins the two and scales. A
 * reference is a strip plus the cell number 10 * row + column. A colour is a pair of strip element
 * and row, so a change of colour alters both the picture used and the cell numbers laid out.
 */
#include "effects/led_digits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <set>
#include <vector>

#include "effects/led_display.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

using S = LedStrip;
// The blank is column 9 of the punctuation strip, so row 1 gives cell 19.
constexpr LedCellRef Blank(int row) { return {S::kPunctuation, 9 + 10 * row}; }
// The column equals the digit: 5 in row 1 is cell 15.
constexpr LedCellRef Digit(int d, int row) { return {S::kDigits, d + 10 * row}; }

std::vector<LedCellRef> Lay(int64_t value, int positions, int row) {
  // Start from a value no case produces, so an untouched position shows up.
  std::vector<LedCellRef> cells(positions, LedCellRef{S::kPunctuation, 0});
  LayDigits(value, row, cells);
  return cells;
}

// Zero still lights one digit. A number that is too wide loses its high digits, so 12345 in four
// positions reads 2345. A minus sign takes the position just before the first digit, as -5 shows.
TEST(LedDigits, LayDigitsBlanksLeadingPositionsAndKeepsTheLowestDigits) {
  struct Case {
    int64_t value;
    int positions, row;
    std::vector<LedCellRef> want;
  };
  const LedCellRef b0 = Blank(0), b1 = Blank(1), b2 = Blank(2);
  const std::vector<Case> cases = {
      {5, 7, 0, {b0, b0, b0, b0, b0, b0, Digit(5, 0)}},
      {0, 7, 0, {b0, b0, b0, b0, b0, b0, Digit(0, 0)}},
      {10, 7, 2, {b2, b2, b2, b2, b2, Digit(1, 2), Digit(0, 2)}},
      {999999,
       7,
       0,
       {b0, Digit(9, 0), Digit(9, 0), Digit(9, 0), Digit(9, 0), Digit(9, 0), Digit(9, 0)}},
      {1000000,
       7,
       0,
       {Digit(1, 0), Digit(0, 0), Digit(0, 0), Digit(0, 0), Digit(0, 0), Digit(0, 0), Digit(0, 0)}},
      {5, 4, 1, {b1, b1, b1, Digit(5, 1)}},
      {1000, 4, 0, {Digit(1, 0), Digit(0, 0), Digit(0, 0), Digit(0, 0)}},
      // Wider than the display: the lowest digits.
      {12345678,
       7,
       0,
       {Digit(2, 0), Digit(3, 0), Digit(4, 0), Digit(5, 0), Digit(6, 0), Digit(7, 0), Digit(8, 0)}},
      {12345, 4, 1, {Digit(2, 1), Digit(3, 1), Digit(4, 1), Digit(5, 1)}},
      {-5, 4, 0, {b0, b0, LedCellRef{S::kPunctuation, 2}, Digit(5, 0)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lay(c.value, c.positions, c.row), c.want) << c.value << " in " << c.positions;
  }
}

TEST(LedDigits, ColourIndicesStripsAndCells) {
  struct Case {
    int setting, index, element, row;
    const char* caption;
  };
  for (const Case& c :
       {Case{0, 0, 0, 0, "Red"}, Case{1, 1, 0, 1, "Light Green"}, Case{2, 2, 0, 2, "White"},
        Case{3, 3, 1, 0, "Blue"}, Case{4, 4, 1, 1, "Purple"}, Case{5, 5, 1, 2, "Turquoise"},
        Case{6, 6, 2, 0, "Yellow"}, Case{7, 7, 2, 1, "Gray"}, Case{8, 8, 2, 2, "Green"},
        // Missing, negative or hand-edited beyond the menu: red.
        Case{-999, 0, 0, 0, "Red"}, Case{-3, 0, 0, 0, "Red"}, Case{9, 0, 0, 0, "Red"}}) {
    // Settings outside 0 to 8 become index 0. Each element holds three colours, so index = 3 *
    // element + row: 5 is element 1, row 2.
    const int index = DigitColourFromSetting(c.setting);
    EXPECT_EQ(index, c.index) << c.setting;
    EXPECT_EQ(DigitColourElement(index), c.element);
    EXPECT_EQ(DigitColourRow(index), c.row);
    EXPECT_STREQ(DigitColourCaption(index), c.caption);
  }
  // Cells are 13 x 23. Cell 14 is column 4 of row 1, so it starts at x = 4 * 13 = 52 and y = 23.
  EXPECT_EQ(LedCellRect(0), QRect(0, 0, 13, 23));
  EXPECT_EQ(LedCellRect(9), QRect(117, 0, 13, 23));
  EXPECT_EQ(LedCellRect(14), QRect(52, 23, 13, 23));
  EXPECT_EQ(LedCellRect(29), QRect(117, 46, 13, 23));
}

class LedPictures : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, because pictures and widgets are made in all of them.
  // The layout tests above are plain arithmetic and do without it.
  static void SetUpTestSuite() { test::TestApp(); }
};

// Grey levels up to 60 count as unlit, so a blank cell need not be pure black.
int LitPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) > 60 ? 1 : 0;
  return n;
}

TEST_F(LedPictures, StripsHoldTenDistinctGlyphsPerRowInTheirColours) {
  for (S strip : {S::kDigits, S::kPunctuation}) {
    for (int e = 0; e < kLedStripElements; ++e) {
      const QImage img = DrawLedStrip(strip, e);
      // Ten columns of 13 by three rows of 23.
      ASSERT_EQ(img.size(), QSize(130, 69));
      for (int row = 0; row < kLedRows; ++row) {
        std::set<QByteArray> glyphs;
        for (int col = 0; col < kLedColumns; ++col) {
          const int n = row * 10 + col;
          const QImage cell = img.copy(LedCellRect(n));
          // The strip and the cell drawn on its own agree.
          EXPECT_EQ(cell.convertToFormat(QImage::Format_RGB32),
                    LedCell(strip, e, n).convertToFormat(QImage::Format_RGB32));
          const bool blank = strip == S::kPunctuation && col == kPunctBlank;
          EXPECT_EQ(LitPixels(cell) == 0, blank) << int(strip) << " " << e << " " << n;
          // Equal pictures collapse in the set, so a size of ten means that no two glyphs in the
          // row look the same.
          glyphs.insert(
              QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
        }
        EXPECT_EQ(glyphs.size(), 10u);
      }
    }
  }
  // Digit 8 of each colour lights in that colour's hue.
  for (int index = 0; index < kDigitColourCount; ++index) {
    // Colour 4, for example, is element 1 and row 1, so its digit 8 is cell 18.
    const QImage eight =
        LedCell(S::kDigits, DigitColourElement(index), 8 + 10 * DigitColourRow(index));
    // The brightest pixel stands for the lit colour, as pixels at a glyph's edge may be blended
    // with the background. The tolerance of 24 applies to each channel separately.
    QRgb brightest = 0;
    for (int y = 0; y < eight.height(); ++y)
      for (int x = 0; x < eight.width(); ++x)
        if (qGray(eight.pixel(x, y)) > qGray(brightest)) brightest = eight.pixel(x, y);
    const QColor want = DigitColourRgb(index);
    EXPECT_NEAR(qRed(brightest), want.red(), 24) << DigitColourCaption(index);
    EXPECT_NEAR(qGreen(brightest), want.green(), 24) << DigitColourCaption(index);
    EXPECT_NEAR(qBlue(brightest), want.blue(), 24) << DigitColourCaption(index);
  }
  // Out of range falls back to the blank; a larger cell is drawn, not stretched, at its size.
  EXPECT_EQ(LitPixels(LedCell(S::kDigits, 5, 3)), 0);
  EXPECT_EQ(LedCell(S::kDigits, 0, 8, QSize(26, 46)).size(), QSize(26, 46));
}

TEST_F(LedPictures, DisplayWidgetShowsAmountsInItsColourAndScalesWithoutGaps) {
  QWidget panel;
  // The design size of the panel: 7 * 13 = 91 wide and 23 high, with 8 pixels on every side.
  panel.resize(107, 39);
  LedDisplay credits(kCreditsDisplay, &panel);
  EXPECT_EQ(credits.objectName(), "Img_Credits");
  ASSERT_EQ(credits.positions(), 7);
  ASSERT_NE(credits.findChild<QWidget*>("Img_Credits_6"), nullptr);
  // Fresh cells show digit 0 of row 0; the row sits 8 pixels into the design panel.
  EXPECT_EQ(credits.cell(3), Digit(0, 0));
  EXPECT_EQ(credits.geometry(), QRect(8, 8, 91, 23));

  credits.SetColourIndex(4);  // Purple: strip element 1, row 1
  EXPECT_EQ(credits.element(), 1);
  EXPECT_EQ(credits.row(), 1);
  credits.ShowValue(5);
  EXPECT_EQ(credits.cell(0), Blank(1));
  EXPECT_EQ(credits.cell(6), Digit(5, 1));
  // Digit 5 in row 1 is cell 15, taken from element 1.
  EXPECT_EQ(credits.CellPicture(6), LedCell(S::kDigits, 1, 15));

  LedDisplay cash(kCashDisplay), bet(kBetDisplay);
  EXPECT_EQ(bet.positions(), 4);
  // The amounts follow the order of the displays: cash 1000, bet 5, credits 20. Cash and bet keep
  // row 0, while credits stays in the row of its purple.
  ShowDigits(cash, bet, credits, 1000, 5, 20);
  EXPECT_EQ(cash.cell(3), Digit(1, 0));
  EXPECT_EQ(bet.cell(3), Digit(5, 0));
  EXPECT_EQ(credits.cell(5), Digit(2, 1));

  for (double sx : {1.25, 1.6, 2.0}) {
    // The two factors differ slightly, so a mix-up of the axes can show.
    credits.ApplyLayout(sx, sx * 1.05);
    int left = 0;
    for (int j = 0; j < 7; ++j) {
      const QWidget* c = credits.findChild<QWidget*>(QStringLiteral("Img_Credits_%1").arg(j));
      // At 1.25 a cell would be 16.25 wide, and seven cells of 16 would cover just 112 of the 114
      // pixels. The widths therefore vary, and each cell must begin exactly where the one before
      // it ended.
      EXPECT_EQ(c->x(), left) << sx << " cell " << j;
      left += c->width();
      // The picture has to match its cell's own size, which can differ from its neighbour's.
      EXPECT_EQ(credits.CellPicture(j).size(), c->size());
    }
    EXPECT_EQ(left, qRound(91 * sx));
  }
}

}  // namespace
}  // namespace tarvolin
