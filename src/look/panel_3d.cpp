#include "look/panel_3d.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace tarvolin {

Panel3D::Panel3D(QWidget* parent, Bevel bevel, int bevelWidth)
    : QFrame(parent), bevel_(bevel), bevel_width_(std::max(0, bevelWidth)) {
  Restyle();
}

void Panel3D::setBevel(Bevel bevel) {
  if (bevel == bevel_) return;
  bevel_ = bevel;
  Restyle();
}

void Panel3D::setBevelWidth(int width) {
  width = std::max(0, width);
  if (width == bevel_width_) return;
  bevel_width_ = width;
  Restyle();
}

void Panel3D::Restyle() {
  // A shaded panel frame of line width n is exactly an n-pixel bevel: light on the top and left
  // edges and dark on the others when raised, the other way round when inset.
  if (bevel_ == Bevel::None || bevel_width_ == 0) {
    setFrameStyle(QFrame::NoFrame);
  } else {
    setFrameStyle(QFrame::Panel | (bevel_ == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(bevel_width_);
    setMidLineWidth(0);
  }
  update();
}

void Panel3D::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QTransform toDevice = p.deviceTransform();
  if (bevel_ == Bevel::None || bevel_width_ == 0 || toDevice.type() > QTransform::TxScale) {
    p.end();
    QFrame::paintEvent(event);
    return;
  }
  // The bevel in whole device pixels. At a fractional pixel ratio the panel's edges and the
  // bevel's inner edge fall between device pixels; each is rounded as Qt rounds a child
  // widget's clip (to the nearest pixel, halves up), so a card placed just inside the bevel
  // meets it with no line of the panel's face between them.
  const auto x = [&](int v) {
    return static_cast<int>(std::floor(v * toDevice.m11() + toDevice.dx() + 0.5));
  };
  const auto y = [&](int v) {
    return static_cast<int>(std::floor(v * toDevice.m22() + toDevice.dy() + 0.5));
  };
  const int b = std::min({bevel_width_, width() / 2, height() / 2});
  const int l0 = x(0), t0 = y(0), r0 = x(width()), b0 = y(height());
  const int l1 = x(b), t1 = y(b), r1 = x(width() - b), b1 = y(height() - b);
  p.setWorldTransform(toDevice.inverted());  // from here on, device pixels
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  const QPolygon topLeft({{l0, t0}, {r0, t0}, {r1, t1}, {l1, t1}, {l1, b1}, {l0, b0}});
  const QPolygon bottomRight({{r0, t0}, {r0, b0}, {l0, b0}, {l1, b1}, {r1, b1}, {r1, t1}});
  const bool raised = bevel_ == Bevel::Raised;
  p.setBrush(raised ? palette().light() : palette().dark());
  p.drawPolygon(topLeft);
  p.setBrush(raised ? palette().dark() : palette().light());
  p.drawPolygon(bottomRight);
}

}  // namespace tarvolin
