#include "effects/wipe_view.h"

#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "effects/display_flush.h"
#include "effects/wipe_delay.h"

namespace tarvolin {
WipeView::WipeView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WipeView::setImage(const QImage& image) {
  image_ = image.convertToFormat(kWipeFormat);
  const QSizeF logical = image_.deviceIndependentSize();
  logical_ = QSize(qRound(logical.width()), qRound(logical.height()));
  if (size() != logical_) resize(logical_);
  update();
}

void WipeView::present() {
  if (!isVisible()) return;
  repaint();
  FlushDisplay();
}

void WipeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // At its own ratio the picture lands pixel for pixel, with no resampling.
  p.drawImage(QPointF(0, 0), image_);
  if (image_.isNull() || !onDensityChange_ || densityChangePending_) return;
  if (qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) return;
  // The window has moved to a screen of another density (or its scale changed): ask for a new
  // picture once the running paint, and any effect around it, is over.
  densityChangePending_ = true;
  QTimer::singleShot(0, this, [this] {
    densityChangePending_ = false;
    if (onDensityChange_) onDensityChange_();
  });
}

PixelView ViewWipeSurface::ViewOf(QImage& image) {
  if (image.isNull()) return {};
  // bits() detaches, so the view writes into this image alone.
  return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

ViewWipeSurface::ViewWipeSurface(const QImage& source, WipeView& view)
    : PixelWipeSurface({}, {}), source_(source.convertToFormat(WipeView::kWipeFormat)), view_(view) {
  if (!source_.isNull() && view_.image_.size() != source_.size()) {
    QImage old = view_.image_.isNull() ? QImage(source_.size(), WipeView::kWipeFormat)
                                       : view_.image_.scaled(source_.size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
    if (view_.image_.isNull()) old.fill(Qt::transparent);
    old.setDevicePixelRatio(source_.devicePixelRatio());
    view_.setImage(old);
  }
  const QSizeF logical = source_.deviceIndependentSize();
  Rebind(ViewOf(source_), ViewOf(view_.image_), {qRound(logical.width()), qRound(logical.height())});
}

void ViewWipeSurface::Copy(int dx, int dy, int w, int h, int sx, int sy) {
  PixelWipeSurface::Copy(dx, dy, w, h, sx, sy);
  // Drop Paint, the one user of this copy, never waits: its strips are shown as they fall,
  // at painting speed.
  view_.present();
}

void ViewWipeSurface::Wait(int32_t units) {
  const auto start = std::chrono::steady_clock::now();
  view_.present();
  WipeDelayFrom(start, units);
}

}  // namespace tarvolin
