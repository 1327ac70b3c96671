#include "effects/wipe_view.h"

#include <QPainter>
#include <QWindow>

#include "effects/display_flush.h"
#include "effects/wipe_delay.h"

namespace tarvolin {
WipeView::WipeView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WipeView::setImage(const QImage& image) {
  image_ = image.convertToFormat(kWipeFormat);
  if (size() != image_.size()) resize(image_.size());
  update();
}

void WipeView::present() {
  // An ending program paints the steps into the picture only; the last one shows it whole.
  if (!isVisible() || WipesHurried()) return;
  repaint();
  FlushDisplay();
}

void WipeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

PixelView ViewWipeSurface::ViewOf(QImage& image) {
  if (image.isNull()) return {};
  // bits() detaches, so the view writes into this image alone.
  return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

ViewWipeSurface::ViewWipeSurface(const QImage& source, WipeView& view)
    : PixelWipeSurface({}, {}), source_(source.convertToFormat(WipeView::kWipeFormat)), view_(view) {
  Rebind(ViewOf(source_), ViewOf(view_.image_));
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
