#include "effects/wipe_view.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include "effects/wipe_delay.h"

namespace tarvolin {
namespace {

// Under X11, repaint() hands the pixels to the X server's output buffer; they reach the screen
// only when that buffer is flushed, which normally happens when the event loop next runs. An
// effect runs without the event loop, so it flushes the connection itself. libxcb is already
// loaded by Qt's xcb platform plugin; looking the call up avoids linking it for other platforms.
void FlushDisplayConnection() {
  static const bool isX11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!isX11) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  using FlushFn = int (*)(void*);
  static const auto flush = reinterpret_cast<FlushFn>(dlsym(RTLD_DEFAULT, "xcb_flush"));
  if (flush != nullptr && x11->connection() != nullptr) flush(x11->connection());
}

}  // namespace

WipeView::WipeView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WipeView::setImage(const QImage& image) {
  image_ = image.convertToFormat(kWipeFormat);
  if (size() != image_.size()) resize(image_.size());
  update();
}

void WipeView::present() {
  if (!isVisible()) return;
  repaint();
  FlushDisplayConnection();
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
