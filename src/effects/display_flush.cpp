#include "effects/display_flush.h"

#include <dlfcn.h>

#include <QGuiApplication>

namespace tarvolin {

// Under X11, repaint() hands the pixels to the X connection's output buffer; they reach the
// screen only when that buffer is flushed, which normally happens when the event loop next runs.
// libxcb is already loaded by Qt's xcb platform plugin; looking the call up avoids linking it
// for the other platforms.
void FlushDisplay() {
  if (qGuiApp == nullptr) return;
  static const bool isX11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!isX11) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  using FlushFn = int (*)(void*);
  static const auto flush = reinterpret_cast<FlushFn>(dlsym(RTLD_DEFAULT, "xcb_flush"));
  if (flush != nullptr) flush(x11->connection());
}

}  // namespace tarvolin
