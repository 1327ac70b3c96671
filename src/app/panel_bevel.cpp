#include "app/panel_bevel.h"

#include <QPainter>

namespace tarvolin {

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }

void BevelPanel::SetBevelWidth(int width) {
  if (width == bevel_) return;
  bevel_ = width;
  update();
}

void BevelPanel::SetInset(bool inset) {
  if (inset == inset_) return;
  inset_ = inset;
  update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor light(255, 255, 255), dark(128, 128, 128);
  const QColor top_left = inset_ ? dark : light;
  const QColor bottom_right = inset_ ? light : dark;
  const int w = width(), h = height();
  // Each ring of the bevel is one pixel: light above and left, dark below and right (or the
  // other way round when inset), meeting on the diagonal at the corners.
  for (int i = 0; i < bevel_ && i < w / 2 && i < h / 2; ++i) {
    p.setPen(top_left);
    p.drawLine(i, i, w - 1 - i, i);
    p.drawLine(i, i, i, h - 1 - i);
    p.setPen(bottom_right);
    p.drawLine(i + 1, h - 1 - i, w - 1 - i, h - 1 - i);
    p.drawLine(w - 1 - i, i + 1, w - 1 - i, h - 1 - i);
  }
}

}  // namespace tarvolin
