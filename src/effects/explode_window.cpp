#include "effects/explode_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "effects/display_flush.h"
#include "effects/wipe_delay.h"
#include "platform/program_folder.h"

namespace tarvolin {
namespace {

// How long the window system may take to map and expose the overlay.
constexpr std::chrono::milliseconds kExposeTimeout{500};

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// A top-level picture that takes no input and has no frame; shows `image` as it is painted.
class ExplodeOverlay : public QWidget {
 public:
  explicit ExplodeOverlay(const QRect& area)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area);
  }
  QImage image;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.drawImage(e->rect(), image, e->rect());
  }
};

}  // namespace

std::vector<QRect> ExplodeRects(const QRect& window, int n) {
  std::vector<QRect> rects;
  if (n <= 0) return rects;
  rects.reserve(static_cast<size_t>(n));
  const double L = window.x(), T = window.y(), w = window.width(), h = window.height();
  for (int i = 1; i <= n; ++i) {
    const int cw = Nearest(w * i / n), ch = Nearest(h * i / n);
    const int x = Nearest(L + (w - cw) / 2), y = Nearest(T + (h - ch) / 2);
    rects.emplace_back(x, y, cw, ch);
  }
  return rects;
}

namespace {

// Draws the animation and returns the overlay still showing its last rectangle (the window's
// full outline), or nothing when no rectangle was drawn. `drawn` receives the count.
std::unique_ptr<ExplodeOverlay> Explode(QWidget& window, int steps, int& drawn) {
  drawn = 0;
  const QRect area = window.frameGeometry();
  const std::vector<QRect> rects = ExplodeRects(area, std::min(steps, kMaxExplodeSteps));
  if (rects.empty() || area.isEmpty()) return nullptr;

  // A menu that has just closed leaves its picture on the screen until the window beneath it
  // has repainted: let that happen first, or the picture of the screen beneath would keep it.
  if (!InstantWaits()) {
    for (int round = 0; round < 2; ++round) {
      SyncDisplay();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    }
    SyncDisplay();
  }
  auto owned = std::make_unique<ExplodeOverlay>(area);
  ExplodeOverlay& overlay = *owned;
  QScreen* screen = QGuiApplication::screenAt(area.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QPixmap beneath;
  if (screen != nullptr) {
    const QRect g = screen->geometry();
    beneath =
        screen->grabWindow(0, area.x() - g.x(), area.y() - g.y(), area.width(), area.height());
  }
  overlay.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  const QColor fill = window.palette().color(QPalette::Window);
  if (beneath.size() == area.size())
    overlay.image = beneath.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  else
    overlay.image.fill(fill);
  overlay.show();
  // Painting reaches the screen only once the window system has mapped and exposed the
  // overlay; until then every rectangle would be lost. Only the window system's own events
  // are let through meanwhile (no input), and a server that never answers costs half a second.
  const auto mapDeadline = std::chrono::steady_clock::now() + kExposeTimeout;
  while (!InstantWaits() && overlay.windowHandle() != nullptr &&
         !overlay.windowHandle()->isExposed() && std::chrono::steady_clock::now() < mapDeadline) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
  }
  overlay.repaint();
  FlushDisplay();

  QPainter p(&overlay.image);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(fill);
  const auto start = std::chrono::steady_clock::now();
  QRect inside;  // the previous rectangle within its outline: unchanged by the next one
  int step = 0;
  for (const QRect& r : rects) {
    ++step;
    const QRect local = r.translated(-area.topLeft());
    if (local.width() <= 0 || local.height() <= 0) continue;
    // A filled rectangle with a one-pixel outline inside its bounds.
    p.drawRect(local.adjusted(0, 0, -1, -1));
    // Only the new outline and the band between it and the last one change; each rectangle is
    // pushed to the screen on its own before the next is drawn.
    overlay.repaint(QRegion(local).subtracted(QRegion(inside)));
    FlushDisplay();
    inside = local.adjusted(1, 1, -1, -1);
    WaitUntil(start + kExplodeStepTime * step);
  }
  p.end();
  drawn = static_cast<int>(rects.size());
  return owned;
}

// Keeps the overlay's last picture on the screen until the window itself has been shown, then
// removes it, so the screen beneath never shows through between the last rectangle and the
// window. Belongs to the window: a window never shown takes the overlay with it.
class OverlayHandOver : public QObject {
 public:
  OverlayHandOver(std::unique_ptr<ExplodeOverlay> overlay, QWidget& window)
      : QObject(&window), overlay_(std::move(overlay)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !leaving_) {
      leaving_ = true;
      // Time for the window system to map the window and the window to paint.
      QTimer::singleShot(kHandOverDelay, this, [this] {
        overlay_.reset();
        FlushDisplay();
      });
    }
    return false;
  }

 private:
  static constexpr std::chrono::milliseconds kHandOverDelay{40};
  std::unique_ptr<ExplodeOverlay> overlay_;
  bool leaving_ = false;
};

void ExplodeAndHandOver(QWidget& window, int steps) {
  int drawn = 0;
  std::unique_ptr<ExplodeOverlay> overlay = Explode(window, steps, drawn);
  if (overlay) new OverlayHandOver(std::move(overlay), window);
}

}  // namespace

int ExplodeWindow(QWidget& window, int steps) {
  int drawn = 0;
  std::unique_ptr<ExplodeOverlay> overlay = Explode(window, steps, drawn);
  if (overlay) {
    overlay->hide();
    FlushDisplay();
  }
  return drawn;
}

int ExecExploding(QDialog& dialog, int steps) {
  dialog.ensurePolished();
  ExplodeAndHandOver(dialog, steps);
  return dialog.exec();
}

void ShowExploding(QWidget& window, int steps) {
  window.ensurePolished();
  ExplodeAndHandOver(window, steps);
  window.show();
}

}  // namespace tarvolin
