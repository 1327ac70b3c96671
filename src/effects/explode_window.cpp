#include "effects/explode_window.h"

#include <cmath>

#include <QDialog>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "effects/display_flush.h"

namespace tarvolin {
namespace {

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

int ExplodeWindow(QWidget& window, int steps) {
  const QRect area = window.frameGeometry();
  const std::vector<QRect> rects = ExplodeRects(area, steps);
  if (rects.empty() || area.isEmpty()) return 0;

  ExplodeOverlay overlay(area);
  QScreen* screen = QGuiApplication::screenAt(area.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QPixmap beneath;
  if (screen != nullptr) {
    const QRect g = screen->geometry();
    beneath = screen->grabWindow(0, area.x() - g.x(), area.y() - g.y(), area.width(), area.height());
  }
  overlay.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  const QColor fill = window.palette().color(QPalette::Window);
  if (beneath.size() == area.size())
    overlay.image = beneath.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  else
    overlay.image.fill(fill);
  overlay.show();
  overlay.repaint();

  QPainter p(&overlay.image);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(fill);
  for (const QRect& r : rects) {
    const QRect local = r.translated(-area.topLeft());
    if (local.width() <= 0 || local.height() <= 0) continue;
    // A filled rectangle with a one-pixel outline inside its bounds.
    p.drawRect(local.adjusted(0, 0, -1, -1));
    overlay.repaint(local);
    FlushDisplay();
  }
  p.end();
  overlay.hide();
  FlushDisplay();
  return static_cast<int>(rects.size());
}

int ExecExploding(QDialog& dialog, int steps) {
  dialog.ensurePolished();
  ExplodeWindow(dialog, steps);
  return dialog.exec();
}

void ShowExploding(QWidget& window, int steps) {
  window.ensurePolished();
  ExplodeWindow(window, steps);
  window.show();
}

}  // namespace tarvolin
