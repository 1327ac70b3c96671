// The twelve card backs: a white-bordered card with a picture drawn at the size asked for.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "core/card.h"
#include "effects/card_paint.h"
#include "effects/card_pictures.h"

namespace tarvolin {
namespace {

using namespace card_paint;

// Every design is drawn on a 64 x 92 grid that is mapped onto the card inside its border.
constexpr double kW = 64, kH = 92;

const QColor kOutline{0x30, 0x30, 0x38};

// The width is in grid units, not pixels, so outlines thicken with the card. A bare Ink() is the
// 0.6 line used for the larger shapes.
QPen Ink(double width = 0.6) {
  return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- 1, 2: woven patterns ----

void Weave(QPainter& p, const QColor& ground, const QColor& light, const QColor& shade, double cell,
           double angle) {
  // The ground goes down before the rotation so that it fills the upright grid. It stays visible
  // as the dark gaps between the ribbons.
  p.fillRect(QRectF(0, 0, kW, kH), ground);
  p.save();
  p.translate(kW / 2, kH / 2);
  p.rotate(angle);
  // The pattern is centred on the origin and may be turned, so it must reach the grid's corners,
  // about 56 units from the middle. With cell 8, i and j run from -9 to 9, which covers -72 to 80.
  const double span = 70;
  const double band = cell / 2;
  for (int i = -int(span / cell) - 1; i <= int(span / cell) + 1; ++i) {
    for (int j = -int(span / cell) - 1; j <= int(span / cell) + 1; ++j) {
      const QPointF o(i * cell, j * cell);
      // i + j can be negative, and an odd negative sum has remainder -1. Comparing with 0 keeps
      // the alternation right on both sides of the origin.
      const bool across = (i + j) % 2 == 0;
      // Two ribbons per cell, alternating direction from cell to cell: the basket weave.
      for (int k = 0; k < 2; ++k) {
        // Each ribbon is inset a little from its half cell. With cell 8 the band is 4, and a
        // ribbon measures 7.4 by 3.3.
        QRectF r = across ? QRectF(o.x() + 0.3, o.y() + k * band + 0.35, cell - 0.6, band - 0.7)
                          : QRectF(o.x() + k * band + 0.35, o.y() + 0.3, band - 0.7, cell - 0.6);
        // The gradient runs over the ribbon's short side, from a bright edge to a shaded one,
        // which makes a flat strip look rounded.
        QLinearGradient g(r.topLeft(), across ? r.bottomLeft() : r.topRight());
        g.setColorAt(0, light.lighter(125));
        g.setColorAt(0.5, light);
        g.setColorAt(1, shade);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, 0.6, 0.6);
      }
    }
  }
  // Drops the rotation, so whatever a caller adds afterwards, such as the medallion of Woven2,
  // stands upright.
  p.restore();
}

void Woven1(QPainter& p) {
  Weave(p, QColor(0x10, 0x1E, 0x50), QColor(0x4A, 0x7C, 0xD0), QColor(0x22, 0x44, 0x90), 8, 0);
}

void Woven2(QPainter& p) {
  Weave(p, QColor(0x50, 0x08, 0x10), QColor(0xD8, 0x34, 0x3C), QColor(0x86, 0x14, 0x1E), 7, 45);
  // A gold medallion in the middle, as on a classic casino back.
  p.setPen(QPen(kGold, 1.2));
  // The same colour as the weave's ground, so the disc reads as a hole in the pattern and the gold
  // suits stand on a plain field.
  p.setBrush(QColor(0x50, 0x08, 0x10));
  p.drawEllipse(QPointF(kW / 2, kH / 2), 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(Placed(SuitPath(kSpades), QPointF(kW / 2 - 4.2, kH / 2 - 4.2), 6.5));
  p.drawPath(Placed(SuitPath(kHearts), QPointF(kW / 2 + 4.2, kH / 2 - 4.2), 6.5));
  p.drawPath(Placed(SuitPath(kClubs), QPointF(kW / 2 - 4.2, kH / 2 + 4.2), 6.5));
  p.drawPath(Placed(SuitPath(kDiamonds), QPointF(kW / 2 + 4.2, kH / 2 + 4.2), 6.5));
}

// ---- 3, 4: tropical fish ----

void Water(QPainter& p, const QColor& top, const QColor& bottom) {
  // Covers the whole grid, so a scene has to call this before it draws anything else. The pen and
  // brush stay changed afterwards; callers set their own.
  QLinearGradient g(0, 0, 0, kH);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, kW, kH), g);
  // Light falling through the surface.
  p.setPen(Qt::NoPen);
  // Four slanted beams, 6 units wide at the surface and 4 at their lower end, 70% of the way down.
  // The first one ends at x = -2, outside the grid, and relies on the clip set in DrawCardBack.
  for (int i = 0; i < 4; ++i) {
    QPainterPath ray;
    ray.moveTo(6 + i * 16, 0);
    ray.lineTo(12 + i * 16, 0);
    ray.lineTo(2 + i * 16, kH * 0.7);
    ray.lineTo(-2 + i * 16, kH * 0.7);
    ray.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPath(ray);
  }
}

void Bubbles(QPainter& p, std::initializer_list<QPointF> at) {
  p.setBrush(QColor(255, 255, 255, 70));
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.4));
  double r = 1.6;
  for (QPointF b : at) {
    p.drawEllipse(b, r, r);
    // The radii cycle through 1.6, 1.25 and 0.9, so the order of the points matters. In a list of
    // five, the first three form one shrinking chain and the last two begin another; the scenes
    // list each chain from the bottom up.
    r = r > 0.9 ? r - 0.35 : 1.6;
  }
}

void Seaweed(QPainter& p, double x, double height, const QColor& c) {
  // One closed blade: up one side from the bottom edge to the tip at kH - height, then down the
  // other. The base is 3.5 units wide, from x - 1.5 to x + 2.
  QPainterPath w;
  w.moveTo(x - 1.5, kH);
  w.cubicTo(x - 6, kH - height * 0.35, x + 5, kH - height * 0.65, x, kH - height);
  w.cubicTo(x + 7, kH - height * 0.65, x - 3, kH - height * 0.35, x + 2, kH);
  w.closeSubpath();
  p.setPen(Ink(0.4));
  p.setBrush(c);
  p.drawPath(w);
}

// An angelfish: a tall body with long fins, facing left (or right when `mirror`).
void AngelFish(QPainter& p, QPointF at, double size, bool mirror, const QColor& body,
               const QColor& stripe) {
  p.save();
  p.translate(at);
  // A negative horizontal scale flips the fish about `at`. The outline spans -5 to 8 across and -8
  // to 8 down, so size 1.9 gives a fish about 25 units long and 30 tall.
  p.scale(mirror ? -size : size, size);
  QPainterPath fish;
  fish.moveTo(-5, 0);
  fish.quadTo(-2, -4, 2, -3.5);
  fish.lineTo(4, -8);
  fish.quadTo(5, -3, 5, -1.2);
  fish.lineTo(8, -3);
  fish.lineTo(8, 3);
  fish.lineTo(5, 1.2);
  fish.quadTo(5, 3, 4, 8);
  fish.lineTo(2, 3.5);
  fish.quadTo(-2, 4, -5, 0);
  fish.closeSubpath();
  p.setPen(Ink(0.35));
  p.setBrush(body);
  p.drawPath(fish);
  p.save();
  // The stripes are drawn longer than the body is tall, and this clip trims them to its outline.
  // It replaces the card's own clip until the restore below, so a fish has to be placed wholly
  // inside the grid. The restore also frees the eye from the clip.
  p.setClipPath(fish);
  p.setPen(QPen(stripe, 1.0));
  p.drawLine(QPointF(-2, -6), QPointF(-2, 6));
  p.drawLine(QPointF(1.8, -9), QPointF(1.8, 9));
  p.drawLine(QPointF(5.5, -9), QPointF(5.5, 9));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-3.3, -0.6), 0.9, 0.9);
  p.setBrush(kBlack);
  p.drawEllipse(QPointF(-3.4, -0.6), 0.45, 0.45);
  p.restore();
}

// A clownfish: a long orange body with white bands.
void ClownFish(QPainter& p, QPointF at, double size, bool mirror) {
  p.save();
  p.translate(at);
  p.scale(mirror ? -size : size, size);
  QPainterPath fish;
  fish.moveTo(-6, 0);
  fish.quadTo(-5, -3.2, 0, -3.2);
  fish.quadTo(4, -3, 5, -1);
  fish.lineTo(8, -3.2);
  fish.quadTo(7, 0, 8, 3.2);
  fish.lineTo(5, 1);
  fish.quadTo(4, 3, 0, 3.2);
  fish.quadTo(-5, 3.2, -6, 0);
  fish.closeSubpath();
  p.setPen(Ink(0.35));
  p.setBrush(QColor(0xF6, 0x7A, 0x10));
  p.drawPath(fish);
  p.save();
  // As with the angelfish, the clip cuts the bands to the body: they are 8 units high, while the
  // body at its thickest is 6.4. The tail is part of the same path, so the last band can run
  // across its root.
  p.setClipPath(fish);
  p.setPen(QPen(kOutline, 0.25));
  p.setBrush(Qt::white);
  for (double x : {-3.2, 0.8, 4.6}) p.drawRect(QRectF(x - 0.8, -4, 1.6, 8));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(kBlack);
  p.drawEllipse(QPointF(-4.2, -0.8), 0.55, 0.55);
  p.restore();
}

// Painted from back to front: water, sand, weed, fish, bubbles. A later shape covers an earlier
// one, so a new item belongs at the depth where it should appear.
void Fish1(QPainter& p) {
  Water(p, QColor(0x38, 0xA8, 0xE8), QColor(0x08, 0x2C, 0x78));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE8, 0xD0, 0x90));
  QPainterPath sand;
  sand.moveTo(0, kH - 8);
  sand.quadTo(kW * 0.4, kH - 12, kW, kH - 6);
  // The path is left open at the left edge. Filling closes it with a straight line, and no pen is
  // set, so that edge isn't drawn.
  sand.lineTo(kW, kH);
  sand.lineTo(0, kH);
  p.drawPath(sand);
  Seaweed(p, 8, 30, QColor(0x2E, 0x9B, 0x4A));
  Seaweed(p, 54, 40, QColor(0x3A, 0xB0, 0x58));
  Seaweed(p, 46, 22, QColor(0x1F, 0x7A, 0x3A));
  AngelFish(p, QPointF(24, 26), 1.9, false, QColor(0xF8, 0xD8, 0x20), kBlack);
  AngelFish(p, QPointF(44, 52), 1.5, true, QColor(0xF8, 0xD8, 0x20), kBlack);
  AngelFish(p, QPointF(20, 66), 1.0, false, QColor(0xFF, 0xA0, 0x30), QColor(0x30, 0x30, 0x90));
  Bubbles(p, {QPointF(12, 18), QPointF(14, 12), QPointF(13, 7), QPointF(50, 34), QPointF(52, 28)});
}

void Fish2(QPainter& p) {
  Water(p, QColor(0x40, 0xD0, 0xC8), QColor(0x06, 0x50, 0x70));
  // Coral and an anemone on the sea floor.
  p.setPen(Ink(0.4));
  p.setBrush(QColor(0xF0, 0x70, 0x90));
  QPainterPath coral;
  coral.moveTo(4, kH);
  coral.lineTo(6, kH - 14);
  coral.lineTo(3, kH - 22);
  coral.lineTo(7, kH - 16);
  coral.lineTo(10, kH - 26);
  coral.lineTo(10, kH - 14);
  coral.lineTo(14, kH - 20);
  coral.lineTo(12, kH);
  coral.closeSubpath();
  p.drawPath(coral);
  p.setBrush(QColor(0xB8, 0x60, 0xD0));
  // The remainders of i vary the arms without random numbers, so the picture is the same at every
  // drawing. Arm 3 starts at x = 45.5 and has its tip at (46.5, 74); arm 4 starts at 48 and ends
  // at (47, 77).
  for (int i = 0; i < 9; ++i) {
    QPainterPath arm;
    const double x = 38 + i * 2.5;
    arm.moveTo(x, kH);
    arm.quadTo(x - 3 + (i % 3), kH - 10, x - 1 + (i % 2) * 2, kH - 15 - (i % 4));
    arm.quadTo(x + 1, kH - 8, x + 1.6, kH);
    arm.closeSubpath();
    p.drawPath(arm);
  }
  ClownFish(p, QPointF(32, 22), 2.0, true);
  ClownFish(p, QPointF(22, 44), 1.6, false);
  ClownFish(p, QPointF(44, 62), 1.3, true);
  Bubbles(p, {QPointF(50, 16), QPointF(52, 10), QPointF(51, 5), QPointF(10, 40), QPointF(12, 34)});
}

// ---- 5, 6: leafy vines ----

void Leaf(QPainter& p, QPointF base, double angle, double length, const QColor& c) {
  // The leaf grows along the x axis from its base and is then turned. The y axis points down, so
  // positive angles turn clockwise: -30 points up to the right and 210 up to the left. Pen, brush
  // and transform are restored for the caller.
  p.save();
  p.translate(base);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(length * 0.45, -length * 0.38, length, 0);
  leaf.quadTo(length * 0.45, length * 0.38, 0, 0);
  p.setPen(QPen(c.darker(160), 0.35));
  p.setBrush(c);
  p.drawPath(leaf);
  p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
  p.restore();
}

void Vines(QPainter& p, const QColor& ground, const QColor& stem, const QColor& leaf,
           const QColor& flower) {
  p.fillRect(QRectF(0, 0, kW, kH), ground);
  p.setPen(QPen(leaf.darker(130), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 2.5, kW - 5, kH - 5));
  // Three stems about x = 12, 32 and 52. The phase differs by 1.7 radians from one to the next, so
  // their waves don't run in parallel.
  for (int v = 0; v < 3; ++v) {
    const double x0 = 12 + v * 20;
    const double phase = v * 1.7;
    QPainterPath vine;
    // 47 points, 1.85 units apart, from y = 4 to about y = 89, close enough together for straight
    // pieces to look like a curve.
    for (int i = 0; i <= 46; ++i) {
      const double y = 4 + i * 1.85;
      const double x = x0 + 5 * std::sin(y / 9 + phase);
      if (i == 0)
        vine.moveTo(x, y);
      else
        vine.lineTo(x, y);
    }
    p.setPen(QPen(stem, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    for (int i = 0; i < 7; ++i) {
      const double y = 9 + i * 12;
      // The same formula as for the stem above; the two must change together or the leaves come
      // away from the vine.
      const double x = x0 + 5 * std::sin(y / 9 + phase);
      // Leaves alternate sides down a stem, and adding v makes neighbouring stems start on
      // opposite sides.
      const bool right = (i + v) % 2 == 0;
      Leaf(p, QPointF(x, y), right ? -30 : 210, 8, leaf);
      // True for i = 1 and i = 4, so each vine carries two flowers. They sit on the side away from
      // the leaf at that height.
      if (i % 3 == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(flower);
        const QPointF m(x + (right ? -3.5 : 3.5), y + 3);
        // Only the petal's offset from the flower's centre is turned, in steps of 72 degrees. The
        // painter itself isn't rotated, so there is nothing to restore.
        for (int k = 0; k < 5; ++k) {
          QTransform t;
          t.rotate(72 * k);
          p.drawEllipse(m + t.map(QPointF(0, -1.2)), 1.0, 1.0);
        }
        p.setBrush(kGold);
        p.drawEllipse(m, 0.7, 0.7);
      }
    }
  }
}

void Vines1(QPainter& p) {
  Vines(p, QColor(0xF6, 0xF0, 0xD8), QColor(0x5A, 0x40, 0x20), QColor(0x3C, 0xA0, 0x40),
        QColor(0xE0, 0x40, 0x60));
}

void Vines2(QPainter& p) {
  Vines(p, QColor(0x0C, 0x3C, 0x24), QColor(0xC8, 0xA0, 0x40), QColor(0x8C, 0xC8, 0x50),
        QColor(0xF8, 0xF0, 0xF0));
}

// ---- 7: a toy robot ----

void Robot(QPainter& p) {
  QRadialGradient g(QPointF(kW / 2, kH * 0.4), 55);
  g.setColorAt(0, QColor(0xFF, 0xF2, 0xA0));
  g.setColorAt(1, QColor(0xF0, 0x90, 0x30));
  p.fillRect(QRectF(0, 0, kW, kH), g);
  // Star-burst behind the robot.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  // The step of 2 makes six rays, 60 degrees apart, with open gaps between them. At 80 units long
  // they pass the edges of the grid, where the card's clip cuts them.
  for (int i = 0; i < 12; i += 2) {
    QPainterPath ray;
    ray.moveTo(kW / 2, kH * 0.45);
    QTransform t;
    t.rotate(i * 30);
    ray.lineTo(QPointF(kW / 2, kH * 0.45) + t.map(QPointF(-12, -80)));
    ray.lineTo(QPointF(kW / 2, kH * 0.45) + t.map(QPointF(12, -80)));
    ray.closeSubpath();
    p.drawPath(ray);
  }
  const QColor metal(0xB8, 0xC4, 0xD0);
  // The gradient is fixed to the grid from x = 14 to 50, not to a single shape. Head and body
  // share the brush and so look lit by one light.
  QLinearGradient shine(14, 0, 50, 0);
  shine.setColorAt(0, metal.darker(120));
  shine.setColorAt(0.4, metal.lighter(125));
  shine.setColorAt(1, metal.darker(135));
  p.setPen(Ink());
  // Antenna.
  p.drawLine(QPointF(32, 14), QPointF(32, 8));
  p.setBrush(kRed);
  p.drawEllipse(QPointF(32, 7), 2, 2);
  // Head.
  p.setBrush(shine);
  p.drawRoundedRect(QRectF(20, 14, 24, 18), 3, 3);
  p.setBrush(QColor(0xFF, 0xF0, 0x60));
  p.drawEllipse(QPointF(26.5, 21.5), 3.2, 3.2);
  p.drawEllipse(QPointF(37.5, 21.5), 3.2, 3.2);
  p.setBrush(kBlack);
  p.drawEllipse(QPointF(26.5, 21.5), 1.2, 1.2);
  p.drawEllipse(QPointF(37.5, 21.5), 1.2, 1.2);
  p.setBrush(QColor(0x40, 0x48, 0x50));
  p.drawRect(QRectF(25, 27, 14, 2.6));
  p.setPen(QPen(metal, 0.5));
  for (double x = 27; x < 39; x += 2) p.drawLine(QPointF(x, 27), QPointF(x, 29.6));
  p.setPen(Ink());
  p.setBrush(kRed);
  p.drawRect(QRectF(17, 19, 3, 7));
  p.drawRect(QRectF(44, 19, 3, 7));
  // Neck and body with a control panel.
  p.setBrush(metal.darker(130));
  p.drawRect(QRectF(28, 32, 8, 3));
  p.setBrush(shine);
  p.drawRoundedRect(QRectF(16, 35, 32, 28), 3, 3);
  p.setBrush(QColor(0x30, 0x38, 0x48));
  p.drawRoundedRect(QRectF(21, 39, 22, 13), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0xE0, 0x60));
  p.drawEllipse(QPointF(25, 43), 1.4, 1.4);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(29.5, 43), 1.4, 1.4);
  p.setBrush(QColor(0x40, 0x90, 0xF0));
  p.drawEllipse(QPointF(34, 43), 1.4, 1.4);
  p.setPen(QPen(QColor(0xFF, 0xF0, 0x60), 0.7));
  p.drawLine(QPointF(23, 48.5), QPointF(41, 48.5));
  p.setPen(Ink());
  p.setBrush(kGold);
  p.drawEllipse(QPointF(26, 57.5), 2.6, 2.6);
  p.drawEllipse(QPointF(38, 57.5), 2.6, 2.6);
  // Arms with claws.
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(9, 37, 6, 18), 2.5, 2.5);
  p.drawRoundedRect(QRectF(49, 37, 6, 18), 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(Ink(1.4));
  // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. From 200
  // through 140 degrees is the lower part of the ellipse, passing six o'clock at 270.
  p.drawArc(QRectF(8, 54, 8, 7), 200 * 16, 140 * 16);
  p.drawArc(QRectF(48, 54, 8, 7), 200 * 16, 140 * 16);
  // Legs and feet.
  p.setPen(Ink());
  p.setBrush(metal.darker(115));
  p.drawRect(QRectF(21, 63, 7, 14));
  p.drawRect(QRectF(36, 63, 7, 14));
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(17, 77, 13, 6), 2, 2);
  p.drawRoundedRect(QRectF(34, 77, 13, 6), 2, 2);
}

// ---- 8: a rose ----

void Rose(QPainter& p) {
  QRadialGradient g(QPointF(kW / 2, kH * 0.35), 60);
  g.setColorAt(0, QColor(0x40, 0x10, 0x20));
  g.setColorAt(1, QColor(0x0C, 0x04, 0x08));
  p.fillRect(QRectF(0, 0, kW, kH), g);
  // Stem, thorns and leaves.
  QPainterPath stem;
  // The stem starts 8 units below the bloom's centre, well under the outer petals, so the flower
  // drawn later hides its upper end.
  stem.moveTo(32, 36);
  stem.cubicTo(28, 52, 38, 66, 31, 88);
  p.setPen(QPen(QColor(0x2E, 0x7A, 0x34), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2E, 0x7A, 0x34));
  for (QPointF t : {QPointF(31.5, 50), QPointF(34, 62), QPointF(32.5, 76)}) {
    QPainterPath thorn;
    thorn.moveTo(t + QPointF(0, -1.5));
    thorn.lineTo(t + QPointF(2.4, -2.6));
    thorn.lineTo(t + QPointF(0, 1));
    thorn.closeSubpath();
    p.drawPath(thorn);
  }
  Leaf(p, QPointF(32, 56), 200, 14, QColor(0x3C, 0x9A, 0x40));
  Leaf(p, QPointF(34, 68), -20, 13, QColor(0x34, 0x8C, 0x3A));
  Leaf(p, QPointF(32, 46), -35, 10, QColor(0x3C, 0x9A, 0x40));
  // The bloom: layered petals from the outside in.
  const QPointF c(32, 28);
  const QColor petal(0xD8, 0x14, 0x30);
  // Builds a petal pointing straight up from the origin, with length r and its width set by
  // spread. The turn applies to the points before the shift to c, so all petals meet at the
  // flower's centre.
  auto petalPath = [&](double angle, double r, double spread) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-spread, -r * 0.4, -spread * 0.8, -r, 0, -r);
    path.cubicTo(spread * 0.8, -r, spread, -r * 0.4, 0, 0);
    return t.map(path);
  };
  p.setPen(QPen(QColor(0x60, 0x00, 0x10), 0.45));
  // Three rings of 6, 5 and 4 petals, with lengths 15, 11 and 7. Each ring is lighter than the one
  // before and covers its inner part, so the order of the loops matters. The different counts and
  // starting angles keep the petals from lining up.
  for (int i = 0; i < 6; ++i) {
    p.setBrush(petal.darker(115));
    p.drawPath(petalPath(i * 60 + 15, 15, 11));
  }
  for (int i = 0; i < 5; ++i) {
    p.setBrush(petal);
    p.drawPath(petalPath(i * 72, 11, 8));
  }
  for (int i = 0; i < 4; ++i) {
    p.setBrush(petal.lighter(120));
    p.drawPath(petalPath(i * 90 + 40, 7, 5));
  }
  // A dark heart over the point where the petals meet.
  p.setBrush(petal.darker(140));
  p.drawEllipse(c, 2.4, 2.0);
  p.setPen(QPen(petal.lighter(150), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 4, c.y() - 4, 8, 8), 30 * 16, 200 * 16);
}

// ---- 9: a seashell ----

void Seashell(QPainter& p) {
  QLinearGradient g(0, 0, 0, kH);
  g.setColorAt(0, QColor(0x70, 0xD0, 0xE0));
  g.setColorAt(0.55, QColor(0xB8, 0xEC, 0xF0));
  // Two stops only 0.01 apart give a nearly sharp horizon at about y = 51, with water above and
  // sand below.
  g.setColorAt(0.56, QColor(0xF0, 0xDC, 0xA8));
  g.setColorAt(1, QColor(0xD8, 0xBC, 0x80));
  p.fillRect(QRectF(0, 0, kW, kH), g);
  // Sand speckles.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0x90, 0x58));
  for (int i = 0; i < 40; ++i) {
    // Taking remainders scatters the specks in a fixed way, the same at each drawing. Speck 2 lies
    // at x = 74.6 - 64 = 10.6 and y = 54 + 35.8 = 89.8. Since y starts from 54, the specks stay
    // below the horizon.
    const double x = std::fmod(i * 37.3, kW);
    const double y = 54 + std::fmod(i * 17.9, 36);
    p.drawEllipse(QPointF(x, y), 0.45, 0.45);
  }
  // A scallop shell: ribs fanning out from the hinge.
  const QPointF hinge(32, 66);
  const int ribs = 9;
  const double r = 30;
  QPainterPath shell;
  shell.moveTo(hinge);
  for (int i = 0; i <= ribs; ++i) {
    // Angles run from 200 to 340 degrees with y pointing down, so 270 is straight up and the fan
    // is symmetrical about it. The ten tips bound nine lobes.
    const double a = (200 + i * (140.0 / ribs)) * std::numbers::pi / 180;
    const QPointF tip = hinge + QPointF(std::cos(a) * r, std::sin(a) * r);
    if (i == 0)
      shell.lineTo(tip);
    else {
      // The control point lies half a step back from the tip and 4 units further out, which bulges
      // the rim between two tips into a scallop.
      const double mid = (200 + (i - 0.5) * (140.0 / ribs)) * std::numbers::pi / 180;
      shell.quadTo(hinge + QPointF(std::cos(mid) * (r + 4), std::sin(mid) * (r + 4)), tip);
    }
  }
  shell.closeSubpath();
  QRadialGradient sg(hinge, r + 4);
  sg.setColorAt(0, QColor(0xFF, 0xE8, 0xD0));
  sg.setColorAt(0.7, QColor(0xF8, 0x9C, 0x78));
  sg.setColorAt(1, QColor(0xE0, 0x60, 0x50));
  p.setPen(Ink(0.6));
  p.setBrush(sg);
  p.drawPath(shell);
  p.setPen(QPen(QColor(0xB0, 0x48, 0x38), 0.6));
  // Tips 0 and 9 are left out because the shell's outline already runs along those two edges.
  for (int i = 1; i < ribs; ++i) {
    const double a = (200 + i * (140.0 / ribs)) * std::numbers::pi / 180;
    p.drawLine(hinge, hinge + QPointF(std::cos(a) * r, std::sin(a) * r));
  }
  p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  for (double k : {0.45, 0.7}) {
    // drawArc counts counter-clockwise from the right, unlike the sines and cosines above. In its
    // terms the shell covers 20 to 160 degrees, so an arc from 25 to 155 ends 5 degrees short of
    // either edge.
    p.drawArc(QRectF(hinge.x() - r * k, hinge.y() - r * k, 2 * r * k, 2 * r * k), 25 * 16,
              130 * 16);
  }
  // The hinge's two ears.
  p.setPen(Ink(0.6));
  p.setBrush(QColor(0xF0, 0x90, 0x70));
  QPainterPath ears;
  ears.moveTo(hinge + QPointF(-8, 0));
  ears.lineTo(hinge + QPointF(8, 0));
  ears.lineTo(hinge + QPointF(5, 5));
  ears.lineTo(hinge + QPointF(-5, 5));
  ears.closeSubpath();
  p.drawPath(ears);
  // A starfish beside it.
  QPainterPath star;
  const QPointF s(12, 82);
  // Ten corners, 36 degrees apart, alternate between radius 6 for the points and 2.2 for the
  // notches, giving five arms. The extra 10 degrees tilt the star.
  for (int i = 0; i < 10; ++i) {
    QTransform t;
    t.rotate(36 * i + 10);
    const QPointF q = s + t.map(QPointF(0, i % 2 ? -2.2 : -6));
    if (i == 0)
      star.moveTo(q);
    else
      star.lineTo(q);
  }
  star.closeSubpath();
  p.setBrush(QColor(0xF0, 0x70, 0x30));
  p.drawPath(star);
}

// ---- 10: a castle at night ----

void Castle(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(0x06, 0x08, 0x28));
  sky.setColorAt(1, QColor(0x28, 0x30, 0x78));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xE0));
  // Scattered by remainders like the shell's sand, with y kept under 44; every fifth star is
  // larger. The stars come first so that hills and castle cover those behind them.
  for (int i = 0; i < 26; ++i) {
    const double x = std::fmod(i * 23.7 + 5, kW);
    const double y = std::fmod(i * 13.3 + 3, 44);
    const double r = i % 5 == 0 ? 0.8 : 0.45;
    p.drawEllipse(QPointF(x, y), r, r);
  }
  // A crescent moon.
  QPainterPath moon;
  moon.addEllipse(QPointF(48, 14), 7, 7);
  QPainterPath bite;
  bite.addEllipse(QPointF(51.5, 11.5), 6.2, 6.2);
  p.setBrush(QColor(0xFF, 0xF4, 0xC0));
  // Cutting the second disc out of the first leaves the sky itself visible inside the crescent,
  // without painting over it.
  p.drawPath(moon.subtracted(bite));
  // Hills.
  QPainterPath hills;
  hills.moveTo(0, 72);
  hills.quadTo(20, 62, 36, 70);
  hills.quadTo(52, 76, 64, 66);
  hills.lineTo(64, 92);
  hills.lineTo(0, 92);
  p.setBrush(QColor(0x10, 0x24, 0x18));
  p.drawPath(hills);
  // The castle: walls, towers with battlements and cone roofs.
  const QColor stone(0x3A, 0x3C, 0x58);
  auto battlements = [&](double x, double y, double w) {
    QPainterPath b;
    b.moveTo(x, y + 2);
    // Each step of 2.5 makes a tooth 1.4 wide and a gap of 1.1, clamped to the wall's right end.
    // For x = 14 and w = 36 there are 15 teeth; the last starts at 49 and is cut off at 50. The
    // 0.1 keeps rounding from adding a sliver of a tooth at the end.
    for (double cx = x; cx < x + w - 0.1; cx += 2.5) {
      b.lineTo(cx, y);
      b.lineTo(std::min(cx + 1.4, x + w), y);
      b.lineTo(std::min(cx + 1.4, x + w), y + 2);
      b.lineTo(std::min(cx + 2.5, x + w), y + 2);
    }
    b.lineTo(x + w, y + 2);
    return b;
  };
  QPainterPath castle;
  castle.addRect(QRectF(14, 48, 36, 24));
  castle.addRect(QRectF(8, 36, 10, 36));
  castle.addRect(QRectF(46, 36, 10, 36));
  castle.addRect(QRectF(26, 30, 12, 42));
  // The teeth stand from y = 46 to 48, and 48 is the top of the wall, so both join without a seam.
  castle.addPath(battlements(14, 46, 36));
  // The towers overlap the wall. Under the default odd-even rule those overlaps would become
  // holes; the winding rule, set before the shapes are merged, keeps them solid.
  castle.setFillRule(Qt::WindingFill);
  p.setBrush(stone);
  p.drawPath(castle.simplified());
  p.setBrush(QColor(0x6A, 0x20, 0x40));
  // x, w and base repeat the left edge, width and top of the three towers above and have to follow
  // them if they move. Each roof overhangs its tower by 1 unit on both sides.
  for (auto [x, w, base, top] :
       {std::tuple{8.0, 10.0, 36.0, 24.0}, std::tuple{46.0, 10.0, 36.0, 24.0},
        std::tuple{26.0, 12.0, 30.0, 14.0}}) {
    QPainterPath roof;
    roof.moveTo(x - 1, base);
    roof.lineTo(x + w / 2, top);
    roof.lineTo(x + w + 1, base);
    roof.closeSubpath();
    p.drawPath(roof);
  }
  p.setPen(QPen(QColor(0xE0, 0x40, 0x40), 0.5));
  // The pole rises from the middle roof's peak, at x = 26 + 12 / 2 = 32 and y = 14.
  p.drawLine(QPointF(32, 14), QPointF(32, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x40, 0x40));
  QPainterPath flag;
  flag.moveTo(32, 9);
  flag.lineTo(36, 10.3);
  flag.lineTo(32, 11.6);
  p.drawPath(flag);
  // Lit windows and the gate.
  p.setBrush(QColor(0xFF, 0xD8, 0x50));
  for (QPointF w : {QPointF(12, 42), QPointF(50, 42), QPointF(31, 36), QPointF(31, 44),
                    QPointF(12, 54), QPointF(50, 54), QPointF(20, 55), QPointF(42, 55)}) {
    p.drawRoundedRect(QRectF(w.x(), w.y(), 2, 3.2), 1, 1);
  }
  p.setBrush(QColor(0x10, 0x10, 0x18));
  QPainterPath gate;
  gate.moveTo(28, 72);
  gate.lineTo(28, 63);
  gate.quadTo(32, 58, 36, 63);
  gate.lineTo(36, 72);
  gate.closeSubpath();
  p.drawPath(gate);
}

// ---- 11: a beach with a palm ----

void Beach(QPainter& p) {
  QLinearGradient sky(0, 0, 0, 50);
  sky.setColorAt(0, QColor(0x30, 0x90, 0xE8));
  sky.setColorAt(1, QColor(0xB8, 0xE4, 0xF8));
  p.fillRect(QRectF(0, 0, kW, 50), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE0, 0x40));
  p.drawEllipse(QPointF(46, 15), 6.5, 6.5);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(14, 12), 6, 2.5);
  p.drawEllipse(QPointF(19, 10.5), 4.5, 2.5);
  QLinearGradient sea(0, 50, 0, 64);
  sea.setColorAt(0, QColor(0x10, 0x70, 0xB0));
  sea.setColorAt(1, QColor(0x30, 0xC0, 0xC8));
  p.fillRect(QRectF(0, 50, kW, 16), sea);
  p.setPen(QPen(QColor(255, 255, 255, 160), 0.6));
  for (double y : {53.0, 57.0, 61.0}) {
    for (double x = (int(y) % 2) * 5; x < kW; x += 11) p.drawLine(QPointF(x, y), QPointF(x + 4, y));
  }
  p.setPen(Qt::NoPen);
  QPainterPath sand;
  sand.moveTo(0, 66);
  sand.quadTo(30, 60, 64, 68);
  sand.lineTo(64, 92);
  sand.lineTo(0, 92);
  QLinearGradient sg(0, 62, 0, 92);
  sg.setColorAt(0, QColor(0xF8, 0xE4, 0xA8));
  sg.setColorAt(1, QColor(0xE0, 0xB8, 0x70));
  p.setBrush(sg);
  p.drawPath(sand);
  // The palm: a curved, ringed trunk and a crown of fronds.
  QPainterPath trunk;
  // The order of the trunk's points matters: the left edge must come first, from the ground up,
  // because the rings below are placed by distance along this path.
  trunk.moveTo(14, 86);
  trunk.cubicTo(16, 60, 24, 40, 34, 28);
  trunk.lineTo(37, 30);
  trunk.cubicTo(28, 42, 21, 62, 20, 86);
  trunk.closeSubpath();
  p.setPen(Ink(0.4));
  p.setBrush(QColor(0x9A, 0x6A, 0x38));
  p.drawPath(trunk);
  p.setPen(QPen(QColor(0x6A, 0x44, 0x20), 0.5));
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0;
    // The fractions run from about 0.04 to 0.41 of the whole outline, which stays on the left
    // edge. Going further would carry the rings over the top and down the right side.
    const QPointF a = trunk.pointAtPercent(t * 0.45);
    p.drawLine(a, a + QPointF(4.8, 1.2));
  }
  const QPointF top(35.5, 28.5);
  // Pairs of angle and length. Each frond is drawn along the x axis from the crown and then
  // turned, with -90 pointing straight up.
  for (auto [angle, len] : {std::pair{-160.0, 22.0}, std::pair{-120.0, 18.0},
                            std::pair{-60.0, 20.0}, std::pair{-20.0, 23.0}, std::pair{20.0, 20.0},
                            std::pair{160.0, 20.0}, std::pair{-90.0, 14.0}}) {
    p.save();
    p.translate(top);
    p.rotate(angle);
    QPainterPath frond;
    frond.moveTo(0, 0);
    frond.quadTo(len * 0.5, -6, len, 4);
    frond.quadTo(len * 0.5, 1, 0, 0);
    p.setPen(QPen(QColor(0x18, 0x60, 0x20), 0.4));
    p.setBrush(QColor(0x2E, 0x9A, 0x3A));
    p.drawPath(frond);
    p.restore();
  }
  p.setPen(Ink(0.4));
  p.setBrush(QColor(0x6A, 0x44, 0x20));
  // Drawn after the trunk and fronds so that the coconuts hang in front of the crown.
  p.drawEllipse(QPointF(34, 31), 1.6, 1.6);
  p.drawEllipse(QPointF(37, 31.5), 1.6, 1.6);
  // A gull.
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 0.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath gull;
  gull.moveTo(48, 32);
  gull.quadTo(50, 29.5, 52, 32);
  gull.quadTo(54, 29.5, 56, 32);
  p.drawPath(gull);
}

// ---- 12: a hand holding cards ----

void HandOfCards(QPainter& p) {
  QRadialGradient felt(QPointF(kW / 2, kH / 2), 60);
  felt.setColorAt(0, QColor(0x6A, 0x2C, 0x90));
  felt.setColorAt(1, QColor(0x28, 0x08, 0x40));
  p.fillRect(QRectF(0, 0, kW, kH), felt);
  // Five cards fanned from one pivot, held between thumb and fingers.
  const QPointF pivot(32, 66);
  const int suits[] = {kSpades, kHearts, kClubs, kDiamonds, kHearts};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(pivot);
    // The fan opens from -36 to 36 degrees in steps of 18. A card's lower edge lies 17 units above
    // the pivot, so the cards swing round a point below them, and each one covers part of the card
    // before it.
    p.rotate(-36 + i * 18);
    const QRectF card(-8, -40, 16, 23);
    p.setPen(Ink(0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(IsRedSuit(suits[i]) ? kRed : kBlack);
    p.drawPath(Placed(SuitPath(suits[i]), QPointF(-5.4, -36.5), 3.0));
    p.drawPath(Placed(SuitPath(suits[i]), QPointF(0, -28.5), 7.0));
    p.restore();
  }
  // The hand: palm below the fan, fingers curled over the front, thumb on top.
  const QColor skin(0xF2, 0xC4, 0x98);
  p.setPen(Ink(0.55));
  p.setBrush(skin);
  QPainterPath palm;
  palm.moveTo(18, 92);
  palm.lineTo(20, 72);
  palm.quadTo(24, 60, 36, 60);
  palm.quadTo(46, 62, 46, 72);
  palm.lineTo(44, 92);
  palm.closeSubpath();
  p.drawPath(palm);
  p.setBrush(QColor(0x20, 0x40, 0x90));
  // The cuff is painted over the lower end of the palm and so hides where the hand is cut off.
  p.drawRect(QRectF(17, 84, 29, 8));
  p.setBrush(skin);
  // Four fingers stacked without gaps from y = 55 to 73.4. Their widths shrink from 13 to 10.6,
  // and every second one is shifted by half a unit.
  for (int i = 0; i < 4; ++i) {
    p.drawRoundedRect(QRectF(35 + (i % 2) * 0.5, 55 + i * 4.6, 13 - i * 0.8, 4.6), 2.3, 2.3);
  }
  QPainterPath thumb;
  thumb.moveTo(22, 70);
  thumb.quadTo(22, 56, 30, 49);
  thumb.quadTo(34, 47, 34, 51);
  thumb.quadTo(29, 58, 29, 68);
  thumb.closeSubpath();
  p.drawPath(thumb);
  p.setBrush(QColor(0xFA, 0xE0, 0xD0));
  p.drawEllipse(QPointF(31.5, 50), 1.6, 1.2);
}

using Design = void (*)(QPainter&);
// A design's position gives its number: back n is entry n - 1, so reordering changes which picture
// a number shows. If kCardBackCount grows without a new entry here, the last pointer is null and
// DrawCardBack would call it.
constexpr Design kDesigns[kCardBackCount] = {Woven1, Woven2, Fish1,    Fish2,  Vines1, Vines2,
                                             Robot,  Rose,   Seashell, Castle, Beach,  HandOfCards};

}  // namespace

// Gives a null image for a size that UsableCardSize turns down. Otherwise it paints the white
// card, then the design scaled into its window, then the two outlines.
QImage DrawCardBack(int backNumber, QSize size) {
  if (!UsableCardSize(size)) return {};
  // The table lookup below depends on this giving a number from 1 to kCardBackCount.
  backNumber = ValidCardBack(backNumber);
  QImage img = BlankCard(size);
  QPainter p(&img);
  SetUpPainter(p);
  const QPainterPath outline = CardOutline(size);
  p.fillPath(outline, Qt::white);
  // The white border of a real back, about four pixels at the design size.
  const double s = std::min(size.width() / 72.0, size.height() / 100.0);
  // The smaller of the two scales sets the border, so it is equally wide on all sides. At 72 x 100
  // the margin is 4 and the window 64 x 92, exactly the design grid. At 144 x 200 the margin is 8,
  // the window 128 x 184 and the grid is doubled. The margin never falls below 2.
  const double margin = std::max(2.0, 4.0 * s);
  const QRectF inner(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
  // A card no more than 4 pixels wide or high has no room inside its border; it stays white with
  // an outline.
  if (inner.width() > 0 && inner.height() > 0) {
    const double r = std::max(1.0, CornerRadius(size) - margin * 0.6);
    QPainterPath window;
    window.addRoundedRect(inner, r, r);
    p.save();
    // Designs draw past the edges of the grid, and this clip keeps them off the white border.
    p.setClipPath(window);
    p.translate(inner.topLeft());
    // The axes are scaled separately, so the grid always fills the window and a card of other
    // proportions stretches the picture.
    p.scale(inner.width() / kW, inner.height() / kH);
    kDesigns[backNumber - 1](p);
    // Dropping clip and scale here returns to card coordinates. Otherwise the line round the
    // window would be scaled by the grid and lose its outer half to the clip.
    p.restore();
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), std::max(0.6, 0.5 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);
  }
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.0));
  p.drawPath(outline);
  return img;
}

}  // namespace tarvolin
