/*
 * Draws LED-style characters into black cells, as a whole strip or as single cached cells, and
 * chooses the cells that show a number. Both drawing routes go through PaintCell, which has Glyph
 * build a path from the measurements of FrameFor, then paints a halo and the lit shape. The column
 * of a cell selects the character, and its row together with the strip element selects the colour.
 * LayDigits draws nothing: it fills in cell references that use the same numbering. The cell cache
 * is shared by all callers without a lock, so LedCell must not run on two threads at once.
 */
#include "effects/led_digits.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace tarvolin {
namespace {

const char* const kCaptions[kDigitColourCount] = {
    "Red", "Light Green", "White", "Blue", "Purple", "Turquoise", "Yellow", "Gray", "Green"};
// Runs parallel to kCaptions: the same index must name and colour the same entry.
const QColor kColours[kDigitColourCount] = {
    {0xFF, 0x28, 0x20}, {0x70, 0xFF, 0x70}, {0xF4, 0xF4, 0xF4},
    {0x40, 0x80, 0xFF}, {0xC8, 0x50, 0xFF}, {0x30, 0xE8, 0xE0},
    {0xFF, 0xE4, 0x20}, {0xA0, 0xA0, 0xA8}, {0x10, 0xC8, 0x10}};

// Segments a..g in the usual order: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
enum Seg : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
// Indexed by the digit itself; 7, for example, lights A, B and C.
constexpr unsigned kDigitSegments[10] = {
    A | B | C | D | E | F, B | C,         A | B | G | E | D,
    A | B | G | C | D,     F | G | B | C, A | F | G | C | D,
    A | F | G | E | D | C, A | B | C,     A | B | C | D | E | F | G,
    A | B | C | D | F | G};

struct Frame {
  // Edges here are centre lines of the strokes, and t is the stroke thickness, half of it on
  // either side.
  double left, right, top, mid, bottom, t, slant;
  // Leans the upright strokes like a real display; y grows downwards, so higher points move right.
  QPointF P(double x, double y) const { return {x + (bottom - y) * slant, y}; }
};

// A 20 x 40 cell gives t = min(3.4, 4) = 3.4, left 3.2, right 16, top 3.6 and bottom 36.4. The top
// then leans about 2 pixels to the right, which the wider right margin takes up.
Frame FrameFor(QRectF cell) {
  Frame f;
  const double w = cell.width(), h = cell.height();
  f.t = std::max(1.4, std::min(w * 0.17, h * 0.1));
  f.left = cell.left() + w * 0.16;
  f.right = cell.left() + w * 0.80;
  f.top = cell.top() + h * 0.09;
  f.bottom = cell.top() + h * 0.91;
  f.mid = (f.top + f.bottom) / 2;
  f.slant = 0.06;
  return f;
}

// A horizontal segment between x0 and x1 centred on y, with pointed ends.
QPolygonF Horizontal(const Frame& f, double x0, double x1, double y) {
  // Trimming a quarter of the thickness from both ends keeps segments that meet at a corner
  // visibly apart.
  const double k = f.t / 2, gap = f.t * 0.25;
  x0 += gap;
  x1 -= gap;
  return QPolygonF({f.P(x0, y), f.P(x0 + k, y - k), f.P(x1 - k, y - k), f.P(x1, y),
                    f.P(x1 - k, y + k), f.P(x0 + k, y + k)});
}

// Upright counterpart of Horizontal. Every corner goes through P by itself, so the whole bar
// leans.
QPolygonF Vertical(const Frame& f, double x, double y0, double y1) {
  const double k = f.t / 2, gap = f.t * 0.25;
  y0 += gap;
  y1 -= gap;
  return QPolygonF({f.P(x, y0), f.P(x + k, y0 + k), f.P(x + k, y1 - k), f.P(x, y1),
                    f.P(x - k, y1 - k), f.P(x - k, y0 + k)});
}

QPainterPath Segments(const Frame& f, unsigned mask) {
  QPainterPath path;
  // addPolygon leaves the outline open, and the halo pen would miss its last edge without the
  // closing call.
  auto add = [&](const QPolygonF& poly) { path.addPolygon(poly), path.closeSubpath(); };
  if (mask & A) add(Horizontal(f, f.left, f.right, f.top));
  if (mask & B) add(Vertical(f, f.right, f.top, f.mid));
  if (mask & C) add(Vertical(f, f.right, f.mid, f.bottom));
  if (mask & D) add(Horizontal(f, f.left, f.right, f.bottom));
  if (mask & E) add(Vertical(f, f.left, f.mid, f.bottom));
  if (mask & F) add(Vertical(f, f.left, f.top, f.mid));
  if (mask & G) add(Horizontal(f, f.left, f.right, f.mid));
  return path;
}

// Only the centre is slanted; the square of side 1.2 t keeps upright edges.
QPainterPath Dot(const Frame& f, double x, double y) {
  QPainterPath path;
  const QPointF c = f.P(x, y);
  path.addRect(QRectF(c.x() - f.t * 0.6, c.y() - f.t * 0.6, f.t * 1.2, f.t * 1.2));
  return path;
}

// Returns the outline of a thick line, because PaintCell fills the lit shape without a pen and a
// bare line has no area to fill.
QPainterPath Stroke(const Frame& f, QPointF from, QPointF to) {
  QPainterPathStroker stroker;
  stroker.setWidth(f.t * 0.9);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath line;
  line.moveTo(f.P(from.x(), from.y()));
  line.lineTo(f.P(to.x(), to.y()));
  return stroker.createStroke(line);
}

// On the digit strip `column` indexes the segment table unchecked, so it must be 0..9. On the
// other strip an unlisted column gives an empty path, which is a blank cell.
QPainterPath Glyph(LedStrip strip, int column, QRectF cell) {
  const Frame f = FrameFor(cell);
  if (strip == LedStrip::kDigits) return Segments(f, kDigitSegments[column]);
  const double cx = (f.left + f.right) / 2;
  switch (column) {
    case 0: {  // M: the outer uprights and two strokes meeting in the middle
      QPainterPath m = Segments(f, B | C | E | F);
      m.addPath(Stroke(f, {f.left + f.t * 0.4, f.top + f.t * 0.4}, {cx, f.mid - f.t}));
      m.addPath(Stroke(f, {f.right - f.t * 0.4, f.top + f.t * 0.4}, {cx, f.mid - f.t}));
      return m;
    }
    case 1: {
      QPainterPath colon = Dot(f, cx, (f.top + f.mid) / 2 + f.t * 0.5);
      colon.addPath(Dot(f, cx, (f.mid + f.bottom) / 2 - f.t * 0.5));
      return colon;
    }
    case 2:
      return Segments(f, G);
    case 3: {
      QPainterPath plus = Segments(f, G);
      // Vertical trims another 0.25 t, so the arms stop 0.55 t from the middle line, just clear of
      // the bar, which is 0.5 t thick on each side.
      const double half = (f.right - f.left) / 2 + f.t * 0.4;
      plus.addPolygon(Vertical(f, cx, f.mid - half, f.mid - f.t * 0.3));
      plus.closeSubpath();
      plus.addPolygon(Vertical(f, cx, f.mid + f.t * 0.3, f.mid + half));
      plus.closeSubpath();
      return plus;
    }
    case 4: {
      QPainterPath comma = Dot(f, cx, f.bottom - f.t * 0.6);
      comma.addPath(Stroke(f, {cx + f.t * 0.3, f.bottom}, {cx - f.t * 0.6, f.bottom + f.t * 1.3}));
      return comma;
    }
    case 5: {
      QPainterPath dollar = Segments(f, A | F | G | C | D);
      dollar.addPath(Stroke(f, {cx, f.top - f.t * 1.1}, {cx, f.bottom + f.t * 1.1}));
      return dollar;
    }
    case 6:
      return Segments(f, A | B | F | G | E);
    case 7:
      return Dot(f, cx, f.bottom - f.t * 0.6);
    case 8:
      return Segments(f, A | B | C | E | F | G);
    default:
      return {};
  }
}

// The black fill comes before the test for an empty glyph, so that a blank cell also gets defined
// pixels.
void PaintCell(QPainter& p, LedStrip strip, int column, int colour, QRectF cell) {
  p.fillRect(cell, Qt::black);
  const QPainterPath glyph = Glyph(strip, column, cell);
  if (glyph.isEmpty()) return;
  p.save();
  // In a 20 x 40 cell the comma's tail ends at about y = 40.8, outside the cell. The clip keeps it
  // and the halo out of the neighbours in a strip, and restore() lifts it again before the next
  // cell is filled.
  p.setClipRect(cell);
  const QColor lit = DigitColourRgb(colour);
  // A soft halo first, then the segment with a brighter core: an LED rather than a flat shape.
  QColor halo = lit;
  halo.setAlpha(70);
  p.setPen(
      QPen(halo, std::max(1.0, cell.width() * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glyph);
  p.setPen(Qt::NoPen);
  p.setBrush(lit);
  p.drawPath(glyph);
  p.restore();
}

}  // namespace

int DigitPositions(int display) {
  return display == kBetDisplay    ? kBetPositions
         : display == kCashDisplay ? kCashPositions
                                   : kCreditsPositions;
}

const char* DigitColourCaption(int index) {
  return index >= 0 && index < kDigitColourCount ? kCaptions[index] : kCaptions[0];
}

// An index outside the table gives entry 0, so -1 is drawn in the first colour.
QColor DigitColourRgb(int index) {
  return index >= 0 && index < kDigitColourCount ? kColours[index] : kColours[0];
}

int DigitColourFromSetting(int value) {
  return value >= 0 && value < kDigitColourCount ? value : 0;
}

// Cells are numbered row by row: if kLedColumns were 10, cell 13 would be column 3 of row 1.
QRect LedCellRect(int cell, QSize cellSize) {
  return QRect((cell % kLedColumns) * cellSize.width(), (cell / kLedColumns) * cellSize.height(),
               cellSize.width(), cellSize.height());
}

QImage DrawLedStrip(LedStrip strip, int element, QSize cellSize) {
  if (cellSize.isEmpty() || cellSize.width() > 512 || cellSize.height() > 512) return {};
  // A bad element is clamped to the nearest strip here, whereas LedCell answers one with a blank
  // cell.
  element = std::clamp(element, 0, kLedStripElements - 1);
  QImage img(cellSize.width() * kLedColumns, cellSize.height() * kLedRows, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int n = 0; n < kLedColumns * kLedRows; ++n) {
    // Each element holds kLedRows colours, one per row. With three rows, element 2 and row 1 would
    // give colour 2 * 3 + 1 = 7.
    PaintCell(p, strip, n % kLedColumns, element * kLedRows + n / kLedColumns,
              LedCellRect(n, cellSize));
  }
  return img;
}

QImage LedCell(LedStrip strip, int element, int cell, QSize cellSize) {
  if (cellSize.isEmpty() || cellSize.width() > 512 || cellSize.height() > 512) return {};
  // Replacing the arguments before the key is made lets all bad requests of one cell size share a
  // single cached blank.
  if (element < 0 || element >= kLedStripElements || cell < 0 || cell >= kLedColumns * kLedRows) {
    strip = LedStrip::kPunctuation;
    element = 0;
    cell = kPunctBlank;
  }
  using Key = std::tuple<int, int, int, int, int>;
  static std::map<Key, QImage> cache;
  // Only a few cell sizes are ever in use; start afresh rather than grow without bound.
  if (cache.size() > 6 * 30 * 8) cache.clear();
  const Key key{int(strip), element, cell, cellSize.width(), cellSize.height()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QImage img(cellSize, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  PaintCell(p, strip, cell % kLedColumns, element * kLedRows + cell / kLedColumns,
            QRectF(QPointF(0, 0), cellSize));
  // QImage makes a full copy while a painter is active on it; ending first lets the cache and the
  // caller share the pixels.
  p.end();
  cache.emplace(key, img);
  return img;
}

// Right-aligns `value`; `row` picks the colour row. Blanks are laid first and digits over them.
// For 42 in five positions the thresholds 10, 100, 1000 and 10000 blank the first three, then 2
// and 4 are written from the right. Zero still shows one 0, as the last position is never blanked.
void LayDigits(int64_t value, int row, std::span<LedCellRef> positions) {
  const int p = static_cast<int>(positions.size());
  if (p == 0) return;
  row = std::clamp(row, 0, kLedRows - 1);
  // Leading blanks: each position left of the last is blank when the number is too short to
  // reach it.
  int64_t threshold = 1;
  for (int j = p - 2; j >= 0; --j) {
    // Stops at INT64_MAX instead of overflowing when there are very many positions.
    threshold = threshold > INT64_MAX / 10 ? INT64_MAX : threshold * 10;
    if (value < threshold) positions[j] = {LedStrip::kPunctuation, kPunctBlank + kLedColumns * row};
  }
  // Digits from the right; the positions simply run out for a number that is too wide.
  const std::string text = std::to_string(value);
  int pos = p - 1;
  // A number that is too wide loses its leading characters: 12345 in three positions shows 345.
  // For -5 every position but the last was blanked, and the minus sign now replaces the blank
  // beside the 5.
  for (auto it = text.rbegin(); it != text.rend() && pos >= 0; ++it, --pos) {
    if (*it == '-')
      positions[pos] = {LedStrip::kPunctuation, kPunctMinus + kLedColumns * row};
    else
      positions[pos] = {LedStrip::kDigits, (*it - '0') + kLedColumns * row};
  }
}

}  // namespace tarvolin
