#include "effects/wipe_view.h"

#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "effects/display_flush.h"
#include "effects/wipe_delay.h"

namespace tarvolin {
WipeView::WipeView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

namespace {
// The logical size a picture drawn for a ratio stands for: its device sides are the logical
// ones times the ratio, rounded up.
QSize LogicalSizeOf(const QImage& image) {
  const QSizeF logical = image.deviceIndependentSize();
  const auto side = [](double v) { return static_cast<int>(std::floor(v + 1e-3)); };
  return {side(logical.width()), side(logical.height())};
}
}  // namespace

void WipeView::setImage(const QImage& image) {
  image_ = image.convertToFormat(kWipeFormat);
  logical_ = LogicalSizeOf(image_);
  if (size() != logical_) resize(logical_);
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
  const QTransform toDevice = p.deviceTransform();
  if (image_.isNull() || toDevice.type() > QTransform::TxScale) {
    p.drawImage(QPointF(0, 0), image_);
  } else {
    // At a fractional ratio the widget's edges fall between device pixels, and Qt clips the
    // widget to its edges rounded to the nearest pixel (halves up). The picture starts on that
    // first row and column, where the bevel around it ends (Panel3D uses the same rule), so no
    // line of the panel shows between the two; its sides are rounded up, so it reaches the far
    // edges too, and it lands pixel for pixel.
    const QRectF d = toDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(logical_)));
    const auto first = [](double edge) { return std::floor(edge + 0.5); };
    // Back from device pixels to the painter's own coordinates.
    const QPointF at((first(d.left()) - toDevice.dx()) / toDevice.m11(),
                     (first(d.top()) - toDevice.dy()) / toDevice.m22());
    p.drawImage(at, image_);
  }
  if (image_.isNull() || !on_density_change_ || density_change_pending_) return;
  if (qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) return;
  // The window has moved to a screen of another density (or its scale changed): ask for a new
  // picture once the running paint, and any effect around it, is over.
  density_change_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    density_change_pending_ = false;
    if (on_density_change_) on_density_change_();
  });
}

PixelView ViewWipeSurface::ViewOf(QImage& image) {
  if (image.isNull()) return {};
  // bits() detaches, so the view writes into this image alone.
  return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

ViewWipeSurface::ViewWipeSurface(const QImage& source, WipeView& view)
    : PixelWipeSurface({}, {}),
      source_(source.convertToFormat(WipeView::kWipeFormat)),
      view_(view),
      pacer_(kWipeDelayUnit, [this] { view_.present(); }) {
  if (!source_.isNull() && view_.image_.size() != source_.size()) {
    QImage old = view_.image_.isNull() ? QImage(source_.size(), WipeView::kWipeFormat)
                                       : view_.image_.scaled(source_.size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
    if (view_.image_.isNull()) old.fill(Qt::transparent);
    old.setDevicePixelRatio(source_.devicePixelRatio());
    view_.setImage(old);
  }
  const QSize logical = LogicalSizeOf(source_);
  Rebind(ViewOf(source_), ViewOf(view_.image_), {logical.width(), logical.height()});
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
