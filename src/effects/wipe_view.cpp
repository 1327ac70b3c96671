#include "effects/wipe_view.h"

#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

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
    : PixelWipeSurface({}, {}), source_(source.convertToFormat(WipeView::kWipeFormat)), view_(view),
      pacer_(kWipeDelayUnit, [this] { view_.present(); }) {
  Rebind(ViewOf(source_), ViewOf(view_.image_));
}

void ViewWipeSurface::BeginEffect(double unitScale) {
  const auto unit = std::chrono::nanoseconds(
      std::llround(static_cast<double>(kWipeDelayUnit.count()) * std::max(unitScale, 0.0)));
  pacer_ = WipePacer(unit, [this] { view_.present(); });
}

void ViewWipeSurface::Copy(int dx, int dy, int w, int h, int sx, int sy) {
  PixelWipeSurface::Copy(dx, dy, w, h, sx, sy);
  // Drop Paint, the one user of this copy, never waits: each strip is a step of its own.
  pacer_.Wait(kCopyPaceUnits);
}

void ViewWipeSurface::Wait(int32_t units) { pacer_.Wait(units); }

void ViewWipeSurface::EndEffect() { pacer_.Finish(); }

}  // namespace tarvolin
