/*
 * Builds the vector shapes and blank images from which card pictures are painted. Suit shapes and
 * text come out as paths around or along the origin in a small fixed scale, and Placed then
 * carries such a path to its spot on the card. The only state kept is the table of suit paths,
 * built once.
 */
#include "effects/card_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "core/card.h"
#include "effects/card_pictures.h"

namespace tarvolin::card_paint {
namespace {

// The control points are not on the curve: the lobes peak near y = -0.45, while the point at the
// bottom reaches 0.5 exactly.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0, -0.26);
  p.cubicTo(0.06, -0.5, 0.5, -0.56, 0.5, -0.16);
  p.cubicTo(0.5, 0.1, 0.16, 0.28, 0, 0.5);
  p.cubicTo(-0.16, 0.28, -0.5, 0.1, -0.5, -0.16);
  p.cubicTo(-0.5, -0.56, -0.06, -0.5, 0, -0.26);
  p.closeSubpath();
  return p;
}

// Each control point lies inside the straight line between its two corners, which makes the sides
// curve inwards. The shape is 0.76 wide and 1 high.
QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.quadTo(0.14, -0.2, 0.38, 0);
  p.quadTo(0.14, 0.2, 0, 0.5);
  p.quadTo(-0.14, 0.2, -0.38, 0);
  p.quadTo(-0.14, -0.2, 0, -0.5);
  p.closeSubpath();
  return p;
}

// The flared foot shared by spades and clubs.
QPainterPath Stem() {
  QPainterPath p;
  p.moveTo(-0.05, 0.1);
  p.lineTo(0.05, 0.1);
  p.quadTo(0.06, 0.38, 0.22, 0.5);
  p.lineTo(-0.22, 0.5);
  p.quadTo(-0.06, 0.38, -0.05, 0.1);
  p.closeSubpath();
  return p;
}

// The foot starts at y = 0.1, above the body's lower edge at 0.22, so the two overlap and the
// union is one outline without a gap.
QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.cubicTo(0.14, -0.3, 0.5, -0.12, 0.5, 0.12);
  p.cubicTo(0.5, 0.38, 0.16, 0.42, 0.03, 0.22);
  p.lineTo(-0.03, 0.22);
  p.cubicTo(-0.16, 0.42, -0.5, 0.38, -0.5, 0.12);
  p.cubicTo(-0.5, -0.12, -0.14, -0.3, 0, -0.5);
  p.closeSubpath();
  return p.united(Stem());
}

QPainterPath Club() {
  QPainterPath p;
  const double r = 0.225;
  p.addEllipse(QPointF(0, -0.265), r, r);
  p.addEllipse(QPointF(-0.265, 0.08), r, r);
  p.addEllipse(QPointF(0.265, 0.08), r, r);
  p.addEllipse(QPointF(0, 0.02), 0.14, 0.14);
  p.setFillRule(Qt::WindingFill);
  QPainterPath solid;
  solid.addPath(p);
  return solid.simplified().united(Stem());
}

}  // namespace

// The array order must match the suit numbers. Out-of-range suits are clamped, so -1 gives the
// first path and 7 the last.
QPainterPath SuitPath(int suit) {
  static const QPainterPath paths[4] = {Spade(), Diamond(), Club(), Heart()};
  return paths[std::clamp(suit, 0, 3)];
}

bool IsRedSuit(int suit) { return suit == kDiamonds || suit == kHearts; }

// The store asks this for the logical and again for the device size: a side of 3000 passes, but at
// ratio 2 it becomes 6000 and is refused.
bool UsableCardSize(QSize size) {
  return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxCardPictureSide &&
         size.height() <= kMaxCardPictureSide;
}

// The fill is needed because a new QImage holds undefined pixels.
QImage BlankCard(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void SetUpPainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A 72 x 100 card gets 72 * 0.065 = 4.68; the minimum of 2.5 takes over when the shorter side is
// below about 38.5.
double CornerRadius(QSize size) {
  return std::max(2.5, std::min(size.width(), size.height()) * 0.065);
}

QPainterPath CardOutline(QSize size) {
  QPainterPath p;
  const double r = CornerRadius(size);
  p.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), r, r);
  return p;
}

QPainterPath TextPath(const QString& text, double capHeight) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Bold);
  font.setPixelSize(100);
  QPainterPath raw;
  raw.addText(0, 0, font, text);
  if (raw.isEmpty()) return raw;
  // Scale by the font's own capital height, not by the text's bounding box, so that every
  // rank comes out at one height whatever its letters.
  QPainterPath capital;
  capital.addText(0, 0, font, QStringLiteral("K"));
  const double cap =
      capital.isEmpty() ? QFontMetricsF(font).capHeight() : -capital.boundingRect().top();
  if (cap <= 0) return {};
  const double k = capHeight / cap;
  // Calls on a QTransform apply in reverse order: the path is first moved left in unscaled font
  // units, then scaled.
  QTransform t;
  t.scale(k, k);
  t.translate(-raw.boundingRect().left(), 0);
  return t.map(raw);
}

// The path is turned about its own origin, then scaled, then moved. With centre (36, 50), scale 20
// and flipped, the point (0, -0.5) lands at (36, 60).
QPainterPath Placed(const QPainterPath& path, QPointF centre, double scale, bool flipped) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(scale, scale);
  if (flipped) t.rotate(180);
  return t.map(path);
}

}  // namespace tarvolin::card_paint
