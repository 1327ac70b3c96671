#include "dialogs/density_picture.h"

#include <QPixmap>

namespace tarvolin {

DensityPicture::DensityPicture(Draw draw, QWidget* parent)
    : QLabel(parent), draw_(std::move(draw)) {
  Redraw();
}

void DensityPicture::Redraw() {
  if (draw_) setPixmap(QPixmap::fromImage(draw_(devicePixelRatioF())));
}

void DensityPicture::paintEvent(QPaintEvent* event) {
  // A paint is the first sign of a new screen or a new scale, whichever way it came.
  if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF())) Redraw();
  QLabel::paintEvent(event);
}

}  // namespace tarvolin
