// The card faces: pips, courts and jokers drawn with QPainter at the size asked for.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "core/card.h"
#include "effects/card_paint.h"
#include "effects/card_pictures.h"

namespace tarvolin {
namespace {

using namespace card_paint;

// Lengths are worked out on the 72 x 100 design card and multiplied by `s`, the smaller of the
// two scale factors, so shapes never distort; positions follow the card's own width and height.
struct Card {
  double w, h, s;
  // On a 144 x 150 card the two factors are 2 and 1.5, so `s` is 1.5: the tighter side decides,
  // and shapes sized by it still fit.
  explicit Card(QSize size)
      : w(size.width()),
        h(size.height()),
        s(std::min(size.width() / 72.0, size.height() / 100.0)) {}
  // Takes fractions of the card, not design units: (0.5, 0.5) on a 144 x 150 card is (72, 75).
  QPointF At(double fx, double fy) const { return {w * fx, h * fy}; }
};

const QColor kInk{0x44, 0x44, 0x4C};

// Fills first and strokes second, so the border lies over the fill. The painter is left with the
// grey pen and no brush, so whatever draws next has to set its own.
void PaintBlankFace(QPainter& p, QSize size, const QColor& fill) {
  p.fillPath(CardOutline(size), fill);
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.0));
  // drawPath also fills with the current brush; without this a leftover brush would paint over
  // `fill`.
  p.setBrush(Qt::NoBrush);
  p.drawPath(CardOutline(size));
}

QString RankText(int rank) {
  // Indexed directly by rank, with an empty entry at 0 so that the ace is 1 and the king 13. There
  // is no range check, so callers must pass 0 to 13.
  static const char* names[] = {"",  "A", "2", "3",  "4", "5", "6",
                                "7", "8", "9", "10", "J", "Q", "K"};
  return QString::fromLatin1(names[rank]);
}

// The rank and a small pip in the top-left corner, and the same turned round at the bottom right.
void PaintIndex(QPainter& p, const Card& c, const QString& rank, const QPainterPath& pip,
                const QColor& colour) {
  const double cap = 9.6 * c.s;
  const double maxWidth = 10.5 * c.s;
  const double centreX = 7.2 * c.s;
  QPainterPath text = TextPath(rank, cap);
  QRectF box = text.boundingRect();
  QTransform fit;
  // Narrows a wide rank and never stretches a slim one: at s = 1 a text 14 wide gets 10.5 / 14 =
  // 0.75, while one 8 wide keeps 1.0.
  const double squeeze = box.width() > maxWidth ? maxWidth / box.width() : 1.0;
  // QTransform applies the call made last to the points first, so the text is squeezed and then
  // moved. That is why the offset uses half the squeezed width.
  fit.translate(centreX - box.width() * squeeze / 2, 4.0 * c.s + cap);
  fit.scale(squeeze, 1.0);
  QPainterPath corner = fit.map(text);
  // The pip goes into the same path as the text, 4.0 + 9.6 + 6.2 = 19.8 design units down, so one
  // transform turns both for the other corner.
  corner.addPath(Placed(pip, QPointF(centreX, 4.0 * c.s + cap + 6.2 * c.s), 7.6 * c.s));
  QTransform turn;
  // Points are rotated about the origin and then shifted by the card size, which sends (x, y) to
  // (w - x, h - y). On the design card (7.2, 19.8) lands on (64.8, 80.2).
  turn.translate(c.w, c.h);
  turn.rotate(180);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(corner);
  p.drawPath(turn.map(corner));
}

// A pip position as fractions of the card's width and height, ready for Card::At.
struct PipSpot {
  double fx, fy;
};

// The traditional arrangements: three columns, pips in the lower half turned upside down.
std::vector<PipSpot> PipLayout(int rank) {
  constexpr double L = 0.3, C = 0.5, R = 0.7;
  constexpr double T = 0.2, B = 0.8, M = 0.5;
  // Ranks 9 and 10 have four rows in the outer columns, so the span from T to B is cut in thirds:
  // q1 is 0.4 and q2 is 0.6.
  const double q1 = 0.2 + 0.6 / 3, q2 = 0.2 + 1.2 / 3;
  switch (rank) {
    case 2:
      return {{C, T}, {C, B}};
    case 3:
      return {{C, T}, {C, M}, {C, B}};
    case 4:
      return {{L, T}, {R, T}, {L, B}, {R, B}};
    case 5:
      return {{L, T}, {R, T}, {C, M}, {L, B}, {R, B}};
    case 6:
      return {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}};
    case 7:
      // The extra pip sits halfway between the top row at 0.2 and the middle row at 0.5; the eight
      // adds its mirror image at 0.65.
      return {{L, T}, {R, T}, {C, 0.35}, {L, M}, {R, M}, {L, B}, {R, B}};
    case 8:
      return {{L, T}, {R, T}, {C, 0.35}, {L, M}, {R, M}, {C, 0.65}, {L, B}, {R, B}};
    case 9:
      return {{L, T}, {R, T}, {L, q1}, {R, q1}, {C, M}, {L, q2}, {R, q2}, {L, B}, {R, B}};
    case 10:
      // The centre pips lie midway between neighbouring outer rows: 0.3 between 0.2 and 0.4, and
      // 0.7 between 0.6 and 0.8.
      return {{L, T},  {R, T},  {C, 0.3}, {L, q1}, {R, q1},
              {L, q2}, {R, q2}, {C, 0.7}, {L, B},  {R, B}};
    default:
      // Ranks outside 2 to 10 give an empty list and so no pips; the ace is placed by PaintPips
      // itself.
      return {};
  }
}

// Gathers the pips of ranks 1 to 10 into one path and fills it in a single call. The ace bypasses
// PipLayout and gets one large pip in the middle.
void PaintPips(QPainter& p, const Card& c, int rank, int suit, const QColor& colour) {
  const QPainterPath pip = SuitPath(suit);
  QPainterPath all;
  if (rank == 1) {
    const double size = (suit == kSpades ? 34.0 : 26.0) * c.s;
    all.addPath(Placed(pip, c.At(0.5, 0.5), size));
  } else {
    for (const PipSpot& spot : PipLayout(rank)) {
      // The limit is a little above 0.5 so that the middle row stays upright, while rows from 0.6
      // downwards are turned.
      all.addPath(Placed(pip, c.At(spot.fx, spot.fy), 13.0 * c.s, spot.fy > 0.51));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(all);
  if (rank == 1 && suit == kSpades) {
    // The ace of spades carries its traditional ornament: a fine ring around the big pip.
    p.setBrush(Qt::NoBrush);
    // The floor keeps the ring visible on small cards: at s = 1 the computed 0.7 would be used as
    // 0.8.
    p.setPen(QPen(colour, std::max(0.8, 0.7 * c.s)));
    p.drawEllipse(c.At(0.5, 0.5), 21.0 * c.s, 21.0 * c.s);
  }
}

// ---- Court cards ----
//
// A court is a double-ended portrait in a frame: the upper half is drawn on a 44 x 38 grid and
// turned round for the lower half, as on a real deck.

struct CourtColours {
  // `robe` and `trim` dress the figure, `accent` colours the jack's feather, and `line` is used
  // for the frame and the dividing line.
  QColor robe, trim, accent, line;
};

CourtColours ColoursFor(int rank, int suit) {
  const bool red = IsRedSuit(suit);
  CourtColours k;
  k.line = red ? kRed : kBlack;
  k.robe = red ? kRed : kBlue;
  k.trim = red ? kBlue : kRed;
  // Queens wear the pair the other way round: the queen of hearts has a blue robe with a red
  // panel, the king of hearts a red robe with a blue one.
  if (rank == 12) std::swap(k.robe, k.trim);
  if (suit == kClubs || suit == kDiamonds)
    k.accent = QColor(0x2E, 0x8B, 0x3A);
  else
    k.accent = kBlack;
  return k;
}

// Draws a full face in the caller's grid units, for courts and jester alike. Most features are
// placed as fractions of `rx` and `ry`, so they follow the head's size. It ends with no pen and a
// red brush.
void Face(QPainter& p, QPointF centre, double rx, double ry) {
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kSkin);
  p.drawEllipse(centre, rx, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xA0, 0x90));
  p.drawEllipse(centre + QPointF(-rx * 0.55, ry * 0.3), rx * 0.18, ry * 0.1);
  p.drawEllipse(centre + QPointF(rx * 0.55, ry * 0.3), rx * 0.18, ry * 0.1);
  p.setBrush(kBlack);
  // The eyes move with the head but keep a fixed size; with rx = 6 they sit 2.28 units either side
  // of the centre.
  p.drawEllipse(centre + QPointF(-rx * 0.38, -ry * 0.12), 0.8, 0.65);
  p.drawEllipse(centre + QPointF(rx * 0.38, -ry * 0.12), 0.8, 0.65);
  p.setPen(QPen(kInk, 0.55));
  p.drawLine(centre + QPointF(-rx * 0.62, -ry * 0.32), centre + QPointF(-rx * 0.18, -ry * 0.3));
  p.drawLine(centre + QPointF(rx * 0.62, -ry * 0.32), centre + QPointF(rx * 0.18, -ry * 0.3));
  // The nose is two joined strokes, down and then across, which start and end close to the middle
  // of the face.
  p.drawLine(centre + QPointF(0.0, -ry * 0.08), centre + QPointF(-0.7, ry * 0.22));
  p.drawLine(centre + QPointF(-0.7, ry * 0.22), centre + QPointF(0.2, ry * 0.26));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(centre + QPointF(0, ry * 0.52), rx * 0.24, ry * 0.08);
}

// Draws the shoulders down to y = 38, the line where the two halves of the portrait meet, so the
// robe runs on into its turned copy. `ermine` picks the white, spotted collar.
void Robe(QPainter& p, const CourtColours& k, bool ermine) {
  QPainterPath robe;
  robe.moveTo(1, 38);
  robe.lineTo(2, 30);
  robe.quadTo(4, 24.5, 14, 23.5);
  robe.quadTo(22, 27, 30, 23.5);
  robe.quadTo(40, 24.5, 42, 30);
  robe.lineTo(43, 38);
  robe.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(k.robe);
  p.drawPath(robe);
  // Gold braid on the shoulders, and a coloured front panel with buttons.
  p.save();
  // This clip takes the place of the one set for the half portrait, and the restore below brings
  // that one back. Without the save and restore, later parts would be cut to the robe's shape.
  p.setClipPath(robe);
  p.setPen(QPen(kGold, 1.2));
  // The slanted lines start left of the grid and run past the robe's edges on purpose; the clip
  // trims them to its outline.
  for (double x = -2; x <= 44; x += 4.5) p.drawLine(QPointF(x, 38), QPointF(x + 5, 24));
  p.restore();
  QPainterPath front;
  front.moveTo(16, 38);
  front.lineTo(17.5, 25.5);
  front.lineTo(26.5, 25.5);
  front.lineTo(28, 38);
  front.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(k.trim);
  p.drawPath(front);
  p.setPen(QPen(kGold, 0.9));
  p.drawLine(QPointF(17, 31.5), QPointF(27, 31.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  // Gives buttons at 28, 31.3, 34.6 and 37.9. The last is cut at the dividing line, where the
  // turned half supplies the rest.
  for (double y = 28.0; y < 38; y += 3.3) p.drawEllipse(QPointF(22, y), 0.95, 0.95);
  // The collar.
  QPainterPath collar;
  collar.moveTo(12, 24);
  collar.quadTo(22, 19.5, 32, 24);
  collar.quadTo(22, 29, 12, 24);
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(ermine ? QColor(Qt::white) : kGold);
  p.drawPath(collar);
  if (ermine) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // Six tails, from x = 14.5 to 29.5, spread evenly about the middle of the collar at x = 22.
    for (double x = 14.5; x <= 29.5; x += 3) p.drawRect(QRectF(x, 23.4, 0.8, 1.4));
  }
}

// Has to be drawn after the head: its base at y = 8.5 overlaps the top of the court face, which is
// at 14.5 - 7.4 = 7.1. Without the overlap the crown would seem to float.
void Crown(QPainter& p, bool queen) {
  QPainterPath crown;
  if (queen) {
    crown.moveTo(15.5, 8.5);
    crown.lineTo(15.5, 4);
    crown.quadTo(17.5, 6.5, 19, 3);
    crown.quadTo(22, 0, 25, 3);
    crown.quadTo(26.5, 6.5, 28.5, 4);
    crown.lineTo(28.5, 8.5);
  } else {
    crown.moveTo(15, 8.5);
    crown.lineTo(14.2, 0.8);
    crown.lineTo(18, 4.5);
    crown.lineTo(22, 0);
    crown.lineTo(26, 4.5);
    crown.lineTo(29.8, 0.8);
    crown.lineTo(29, 8.5);
  }
  crown.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kGold);
  p.drawPath(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(22, 6.2), 1.2, 1.2);
  p.setBrush(kBlue);
  // The two side stones lie 4.2 units either side of the centre line at x = 22.
  p.drawEllipse(QPointF(17.8, 6.8), 0.85, 0.85);
  p.drawEllipse(QPointF(26.2, 6.8), 0.85, 0.85);
}

void JackCap(QPainter& p, const CourtColours& k) {
  QPainterPath cap;
  cap.moveTo(14, 9);
  cap.quadTo(14.5, 1.5, 22.5, 2);
  cap.quadTo(31, 2.5, 30.5, 9);
  cap.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(k.trim);
  p.drawPath(cap);
  p.setBrush(kGold);
  // The gold band straddles the cap's lower edge at y = 9 and hides where it meets the head.
  p.drawRect(QRectF(14, 7.4, 16.5, 2.0));
  // A feather sweeping back from the brim.
  QPainterPath feather;
  feather.moveTo(29, 7);
  feather.quadTo(39, 0, 38, 12);
  feather.quadTo(35.5, 5, 29, 7);
  // Black is the accent of spades and hearts, and their feather is drawn white instead; clubs and
  // diamonds keep their green.
  p.setBrush(k.accent == kBlack ? QColor(Qt::white) : k.accent);
  p.drawPath(feather);
}

// Full-face hair, drawn before the face so that the head covers the inner edges of both locks.
void Hair(QPainter& p, int rank) {
  const QColor hair = rank == 13   ? QColor(0xE8, 0xE8, 0xE0)
                      : rank == 12 ? kGold
                                   : QColor(0x8B, 0x4A, 0x1C);
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(hair);
  // `side` mirrors one outline about x = 22, so a change to the numbers alters both locks alike.
  for (int side : {-1, 1}) {
    QPainterPath h;
    h.moveTo(22 + side * 6.0, 8);
    h.quadTo(22 + side * 8.5, 16, 22 + side * 6.5, 23);
    h.lineTo(22 + side * 4.2, 22);
    h.lineTo(22 + side * 5.0, 9);
    h.closeSubpath();
    p.drawPath(h);
  }
}

// Goes over the finished face and hides the mouth that Face drew at about y = 18.3, so the lips
// are painted again at the end.
void Beard(QPainter& p) {
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(QColor(0xE8, 0xE8, 0xE0));
  QPainterPath beard;
  beard.moveTo(16.5, 15.5);
  beard.quadTo(22, 19, 27.5, 15.5);
  beard.quadTo(27, 23.5, 22, 25);
  beard.quadTo(17, 23.5, 16.5, 15.5);
  p.drawPath(beard);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(22, 18.3), 1.4, 0.55);
}

// Draws the object first and the hand last, so that the fingers close over it. The king holds his
// on the right, the queen and jack on the left; PaintCourtHalf relies on this when it places the
// suit.
void HeldThing(QPainter& p, int rank) {
  p.setPen(QPen(kInk, 0.5));
  if (rank == 13) {
    // A sword held upright.
    p.setBrush(QColor(0xD8, 0xDC, 0xE4));
    QPainterPath blade;
    blade.moveTo(37, 27);
    blade.lineTo(37, 4);
    blade.lineTo(38, 1.5);
    blade.lineTo(39, 4);
    blade.lineTo(39, 27);
    blade.closeSubpath();
    p.drawPath(blade);
    p.setBrush(kGold);
    p.drawRect(QRectF(34.5, 27, 7, 1.8));
  } else if (rank == 12) {
    // A flower.
    p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 0.9));
    p.drawLine(QPointF(7, 12), QPointF(8.5, 30));
    p.setPen(QPen(kInk, 0.4));
    p.setBrush(kRed);
    // Five petals 72 degrees apart, 1.9 units from the flower's centre. As their radius is 1.7
    // they overlap, and the gold middle covers the place where they meet.
    for (int i = 0; i < 5; ++i) {
      QTransform t;
      t.translate(7, 10.5);
      t.rotate(72 * i);
      p.drawEllipse(t.map(QPointF(0, -1.9)), 1.7, 1.7);
    }
    p.setBrush(kGold);
    p.drawEllipse(QPointF(7, 10.5), 1.2, 1.2);
  } else {
    // A halberd.
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(6, 1, 1.6, 32));
    QPainterPath blade;
    blade.moveTo(7.6, 3);
    blade.quadTo(13, 4, 12.5, 10);
    blade.lineTo(7.6, 8.5);
    blade.closeSubpath();
    p.setBrush(QColor(0xD8, 0xDC, 0xE4));
    p.drawPath(blade);
  }
  p.setBrush(kSkin);
  p.setPen(QPen(kInk, 0.5));
  // The hand is centred on what it grips: the sword at x = 38, the lower end of the stem at 8.5,
  // or the halberd shaft, whose middle is 6.8.
  p.drawEllipse(rank == 13 ? QPointF(38, 30) : QPointF(rank == 12 ? 8.5 : 6.8, 30), 2.2, 1.8);
}

// The one-eyed courts, as on a real deck, are shown in profile: the jacks of spades and hearts
// and the king of diamonds, the wild cards of One-Eyed Jacks and One-Eyed King. The result is the
// way the face looks (+1 to the viewer's right, -1 to the left), 0 for a full face.
int ProfileFacing(int rank, int suit) {
  // The result is also the factor that mirrors the profile drawing, so it must stay exactly 1, -1
  // or 0; another value would stretch the head.
  if (rank == 11 && suit == kSpades) return 1;
  if (rank == 11 && suit == kHearts) return -1;
  if (rank == 13 && suit == kDiamonds) return -1;
  return 0;
}

// Hair falling behind a head turned to `facing`.
void ProfileHair(QPainter& p, int rank, int facing) {
  // There is no colour for queens because ProfileFacing never returns a profile for rank 12.
  const QColor hair = rank == 13 ? QColor(0xE8, 0xE8, 0xE0) : QColor(0x8B, 0x4A, 0x1C);
  const double d = facing;
  QPainterPath h;
  // Offsets are multiplied by `d`, so the bulk of the hair falls on the side opposite the look:
  // left of x = 22 when facing is 1, right of it when -1.
  h.moveTo(22 - d * 1.0, 7.4);
  h.quadTo(22 - d * 9.5, 9.0, 22 - d * 8.0, 23.0);
  h.lineTo(22 - d * 3.0, 22.5);
  h.quadTo(22 - d * 5.0, 15.0, 22 + d * 1.0, 8.0);
  h.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(hair);
  p.drawPath(h);
}

// A head turned to one side, centred like the full face: forehead, nose, lips and chin on the
// side it looks to, an ear on the other, and its one eye.
void ProfileFace(QPainter& p, QPointF centre, double rx, double ry, int facing) {
  const double d = facing;
  // Turns fractions of the head's radii into points, with positive `fx` towards the look. The nose
  // tip at 1.24 with rx = 6, centre x = 22 and facing -1 comes out at 22 - 7.44 = 14.56.
  const auto P = [&](double fx, double fy) { return centre + QPointF(d * fx * rx, fy * ry); };
  QPainterPath head;
  head.moveTo(P(-0.2, -1.0));
  head.cubicTo(P(0.4, -1.04), P(0.76, -0.72), P(0.8, -0.34));  // forehead
  head.quadTo(P(0.84, -0.22), P(0.9, -0.16));                  // brow
  head.quadTo(P(1.1, 0.04), P(1.24, 0.14));                    // nose
  head.quadTo(P(1.1, 0.24), P(0.88, 0.25));
  head.quadTo(P(0.98, 0.33), P(0.9, 0.42));  // lips
  head.quadTo(P(0.97, 0.5), P(0.86, 0.58));
  head.quadTo(P(0.92, 0.78), P(0.68, 0.9));                     // chin
  head.cubicTo(P(0.36, 1.04), P(-0.2, 0.98), P(-0.52, 0.7));    // jaw
  head.cubicTo(P(-0.96, 0.36), P(-1.0, -0.62), P(-0.2, -1.0));  // back of the head
  head.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(kSkin);
  p.drawPath(head);
  // The ear, on the side away from the look.
  p.drawEllipse(P(-0.28, 0.06), rx * 0.16, ry * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xA0, 0x90));
  p.drawEllipse(P(0.36, 0.3), rx * 0.2, ry * 0.1);
  // The one eye: white, with the pupil towards the look.
  p.setBrush(Qt::white);
  p.setPen(QPen(kInk, 0.35));
  p.drawEllipse(P(0.5, -0.12), rx * 0.19, ry * 0.075);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlack);
  // Set 0.08 further forward than the white of the eye, which gives the glance its direction.
  p.drawEllipse(P(0.58, -0.12), 0.65, 0.6);
  p.setPen(QPen(kInk, 0.55));
  p.drawLine(P(0.22, -0.32), P(0.74, -0.3));
  p.setPen(QPen(kRed, 0.7));
  p.drawLine(P(0.9, 0.46), P(0.7, 0.47));
}

// The king's beard seen from the side, covering the chin and jaw.
void ProfileBeard(QPainter& p, QPointF centre, double rx, double ry, int facing) {
  const double d = facing;
  // Uses the same mapping as ProfileFace, so both must be given the same centre, radii and facing
  // for the beard to meet the jaw.
  const auto P = [&](double fx, double fy) { return centre + QPointF(d * fx * rx, fy * ry); };
  QPainterPath beard;
  beard.moveTo(P(-0.3, 0.24));
  beard.quadTo(P(-0.3, 1.2), P(0.4, 1.42));
  beard.quadTo(P(0.84, 1.12), P(0.94, 0.4));
  beard.quadTo(P(0.5, 0.5), P(0.1, 0.3));
  beard.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(QColor(0xE8, 0xE8, 0xE0));
  p.drawPath(beard);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // The beard has covered the mouth line of the profile, so the lips are drawn anew on top.
  p.drawEllipse(P(0.8, 0.47), rx * 0.14, ry * 0.05);
}

// Paints one half from back to front on the 44 x 38 grid: robe, held object, hair, face, beard,
// headgear. Each part covers edges of those before it, so the order matters. Pen and brush are
// left changed; PaintCourt restores them.
void PaintCourtHalf(QPainter& p, int rank, int suit, const CourtColours& k) {
  Robe(p, k, rank == 13);
  HeldThing(p, rank);
  const QPointF face(22, 14.5);
  if (const int facing = ProfileFacing(rank, suit); facing != 0) {
    ProfileHair(p, rank, facing);
    ProfileFace(p, face, 6.0, 7.4, facing);
    if (rank == 13) ProfileBeard(p, face, 6.0, 7.4, facing);
  } else {
    Hair(p, rank);
    Face(p, face, 6.0, 7.4);
    if (rank == 13) Beard(p);
  }
  if (rank == 11)
    JackCap(p, k);
  else
    Crown(p, rank == 12);
  // The suit comes last so that the jack's feather, which reaches x = 38, cannot cover it.
  p.setPen(Qt::NoPen);
  p.setBrush(IsRedSuit(suit) ? kRed : kBlack);
  // The suit sits in the upper corner that the held thing leaves free.
  p.drawPath(Placed(SuitPath(suit), QPointF(rank == 13 ? 5.5 : 38.5, 6.0), 7.0));
}

void PaintCourt(QPainter& p, const Card& c, int rank, int suit) {
  const CourtColours k = ColoursFor(rank, suit);
  // On the design card the frame is 44.64 x 76, so one grid unit is about one design unit.
  const QRectF frame(QPointF(c.w * 0.19, c.h * 0.12), QPointF(c.w * 0.81, c.h * 0.88));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFB, 0xF0));
  p.drawRect(frame);
  for (int half = 0; half < 2; ++half) {
    p.save();
    p.setClipRect(frame);
    if (half == 1) {
      // Read from the last call to the first: the frame's centre goes to the origin, the picture
      // is turned, and the centre goes back. The half therefore lands in the same frame, upside
      // down.
      p.translate(frame.center());
      p.rotate(180);
      p.translate(-frame.center());
    }
    p.translate(frame.topLeft());
    // Width and height are scaled separately so that the two halves of 38 units fill the frame
    // exactly, whatever the card's proportions.
    p.scale(frame.width() / 44.0, frame.height() / 76.0);
    // Set after the scaling, so it is in grid units. It stops a half at y = 38, and keeps its
    // strokes and buttons out of the other one.
    p.setClipRect(QRectF(0, 0, 44, 38));
    PaintCourtHalf(p, rank, suit, k);
    p.restore();
  }
  p.setPen(QPen(k.line, std::max(0.8, 0.5 * c.s)));
  // Drawn after both halves so that it covers the seam between them; the frame then follows to
  // cover the outer edges.
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(k.line, std::max(1.0, 0.9 * c.s)));
  p.drawRect(frame);
}

// ---- Jokers ----

void PaintJester(QPainter& p, const Card& c, const QColor& a, const QColor& b) {
  p.save();
  // The jester stands in a 44 x 76 box in the middle of the card.
  const QRectF box(QPointF(c.w * 0.19, c.h * 0.1), QPointF(c.w * 0.81, c.h * 0.92));
  p.translate(box.topLeft());
  p.scale(box.width() / 44.0, box.height() / 76.0);
  const QPen ink(kInk, 0.5);
  // Body in motley: one side each colour, with a diamond pattern.
  QPainterPath body;
  body.moveTo(10, 74);
  body.lineTo(12, 36);
  body.quadTo(22, 30, 32, 36);
  body.lineTo(34, 74);
  body.closeSubpath();
  p.setPen(ink);
  p.setBrush(a);
  p.drawPath(body);
  p.save();
  // The body was filled whole in `a`; this repeats it in `b` for x from 22 on, so both sides share
  // one outline.
  p.setClipRect(QRectF(22, 0, 22, 76));
  p.setBrush(b);
  p.drawPath(body);
  p.restore();
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Odd rows shift by half a column: centres are at 15, 22 and 29, then at 18.5, 25.5 and
      // 32.5.
      const QPointF m(15 + col * 7 + (row % 2) * 3.5, 42 + row * 5.5);
      QPainterPath d;
      d.moveTo(m + QPointF(0, -2.2));
      d.lineTo(m + QPointF(1.6, 0));
      d.lineTo(m + QPointF(0, 2.2));
      d.lineTo(m + QPointF(-1.6, 0));
      d.closeSubpath();
      // Each diamond takes the colour of the opposite side; one centred exactly on x = 22 counts
      // as right and gets `a`.
      p.setBrush(m.x() < 22 ? b : a);
      p.drawPath(d);
    }
  }
  // Arms and the bauble stick.
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(b);
  p.drawRect(QRectF(6, 38, 5, 14));
  p.setBrush(a);
  p.drawRect(QRectF(33, 38, 5, 14));
  p.setBrush(QColor(0x8B, 0x5A, 0x2B));
  p.drawRect(QRectF(38.5, 28, 1.6, 30));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(8.5, 53), 2.2, 2.0);
  // The hand is centred on the stick, whose middle is 38.5 + 0.8 = 39.3, as are the bauble's head
  // and bell.
  p.drawEllipse(QPointF(39.3, 53), 2.2, 2.0);
  p.drawEllipse(QPointF(39.3, 26), 3.2, 3.6);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(39.3, 21.5), 1.3, 1.3);
  // The ruff.
  p.setBrush(Qt::white);
  // Circles of radius 2.4 set 3 apart overlap into one frill, which hides the top of the body.
  for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(13 + i * 3, 34.5), 2.4, 2.4);
  // Face.
  Face(p, QPointF(22, 25), 5.5, 6.5);
  p.setPen(QPen(kRed, 0.6));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
  // through 340 degrees is the bottom of the ellipse, which makes a smile.
  p.drawArc(QRectF(19, 26, 6, 3.5), 200 * 16, 140 * 16);
  // The three-pointed cap with bells.
  QPainterPath cap;
  cap.moveTo(15.5, 21);
  cap.quadTo(8, 14, 3, 18);
  cap.quadTo(10, 8, 17, 14);
  cap.quadTo(20, 2, 22, 2);
  cap.quadTo(24, 2, 27, 14);
  cap.quadTo(34, 8, 41, 18);
  cap.quadTo(36, 14, 28.5, 21);
  cap.closeSubpath();
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(a);
  p.drawPath(cap);
  p.save();
  // Recolours just the middle point of the cap by drawing the same path again through a narrow
  // clip.
  p.setClipRect(QRectF(19.5, 0, 5, 40));
  p.setBrush(b);
  p.drawPath(cap);
  p.restore();
  p.setBrush(kGold);
  p.drawRect(QRectF(15.5, 19.5, 13, 2.2));
  for (QPointF bell : {QPointF(3, 18.5), QPointF(22, 2), QPointF(41, 18.5)})
    p.drawEllipse(bell, 1.8, 1.8);
  // Returns to card coordinates, which PaintJokerIndex needs, as it multiplies by `s` itself.
  p.restore();
}

void PaintJokerIndex(QPainter& p, const Card& c, const QColor& colour) {
  const double cap = 5.6 * c.s;
  const double step = 6.9 * c.s;
  QPainterPath corner;
  const QString word = QStringLiteral("JOKER");
  for (int i = 0; i < word.size(); ++i) {
    // Letters are made one at a time because their widths differ; each is centred on x = 6.8 in
    // the column.
    QPainterPath letter = TextPath(word.mid(i, 1), cap);
    const double width = letter.boundingRect().width();
    // At s = 1 the letters are placed at y = 9.6, 16.5, 23.4, 30.3 and 37.2.
    corner.addPath(letter.translated(6.8 * c.s - width / 2, 4.0 * c.s + cap + i * step));
  }
  QPainterPath star;
  // The star's centre is at 4.0 + 34.5 + 3.2 = 41.7 design units, so its upper tip at 38.5 just
  // clears the last letter.
  const QPointF m(6.8 * c.s, 4.0 * c.s + 5 * step + 3.2 * c.s);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between the outer and the inner radius, giving five
    // points with the first straight up.
    const double r = (i % 2 ? 1.3 : 3.2) * c.s;
    QTransform t;
    t.rotate(36 * i);
    QPointF q = m + t.map(QPointF(0, -r));
    if (i == 0)
      star.moveTo(q);
    else
      star.lineTo(q);
  }
  star.closeSubpath();
  corner.addPath(star);
  QTransform turn;
  turn.translate(c.w, c.h);
  turn.rotate(180);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(corner);
  p.drawPath(turn.map(corner));
}

// ---- The placeholder: a small computer screen ----

void PaintPlaceholder(QPainter& p, QSize size, const Card& c) {
  PaintBlankFace(p, size, QColor(0xE6, 0xE8, 0xEC));
  p.save();
  // With the origin in the middle and one scale for both axes, the coordinates below are design
  // units from the card's centre, and the screen keeps its proportions on a card of any shape.
  p.translate(c.w / 2, c.h / 2);
  p.scale(c.s, c.s);
  p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.8));
  p.setBrush(QColor(0xC8, 0xC4, 0xB4));
  p.drawRoundedRect(QRectF(-26, -24, 52, 40), 3, 3);
  // Gradient points are in the same local units as the shapes; the run from -20 to 10 just spans
  // the glass, which goes from -19.5 to 9.5.
  QLinearGradient glass(QPointF(0, -20), QPointF(0, 10));
  glass.setColorAt(0, QColor(0x30, 0x70, 0xC8));
  glass.setColorAt(1, QColor(0x10, 0x28, 0x70));
  p.setBrush(glass);
  p.drawRoundedRect(QRectF(-21, -19.5, 42, 29), 2, 2);
  p.setPen(QPen(QColor(0xE0, 0xF0, 0xFF, 150), 1.0));
  p.drawLine(QPointF(-17, -15), QPointF(-9, -15));
  p.drawLine(QPointF(-17, -11), QPointF(-4, -11));
  p.drawLine(QPointF(-17, -7), QPointF(-12, -7));
  p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.8));
  p.setBrush(QColor(0xB0, 0xAC, 0x9C));
  // The neck starts at the case's lower edge, -24 + 40 = 16, and ends at 21, where the foot
  // begins.
  p.drawRect(QRectF(-6, 16, 12, 5));
  p.drawRoundedRect(QRectF(-16, 21, 32, 4), 1.5, 1.5);
  p.setBrush(QColor(0x40, 0xC0, 0x40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(20, 13), 1.2, 1.2);
  p.restore();
}

}  // namespace

// Chooses the picture for `code` and paints it on a new image. A size that UsableCardSize rejects
// gives a null image, so callers should check for that; a code out of range still gives a card,
// with the placeholder on it.
QImage DrawCardFace(int code, QSize size) {
  if (!UsableCardSize(size)) return {};
  QImage img = BlankCard(size);
  QPainter p(&img);
  SetUpPainter(p);
  const Card c(size);
  // Comes before the casts to CardCode, so IsJoker and Decompose see just the codes from 1 to
  // kLastFacePicture.
  if (code < 1 || code > kLastFacePicture) {
    PaintPlaceholder(p, size, c);
    return img;
  }
  PaintBlankFace(p, size, Qt::white);
  // Jokers leave here, before Decompose, since they are drawn without a rank or suit.
  if (IsJoker(static_cast<CardCode>(code))) {
    const bool first = code == kJoker1;
    const QColor a = first ? kRed : kBlue;
    const QColor b = first ? kGold : QColor(0x2E, 0x9B, 0x4A);
    PaintJester(p, c, a, b);
    PaintJokerIndex(p, c, first ? kRed : kBlack);
    return img;
  }
  const RankSuit rs = Decompose(static_cast<CardCode>(code));
  const QColor colour = IsRedSuit(rs.suit) ? kRed : kBlack;
  // Jack, queen and king are 11 to 13; lower ranks are drawn with pips.
  if (rs.rank >= 11)
    PaintCourt(p, c, rs.rank, rs.suit);
  else
    PaintPips(p, c, rs.rank, rs.suit, colour);
  // The corner index is painted after the picture, so it stays on top wherever the two touch.
  PaintIndex(p, c, RankText(rs.rank), SuitPath(rs.suit), colour);
  return img;
}

}  // namespace tarvolin
