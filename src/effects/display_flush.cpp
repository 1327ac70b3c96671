#include "effects/display_flush.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <cstdlib>

namespace tarvolin {

// Under X11, repaint() hands the pixels to the X connection's output buffer; they reach the
// screen only when that buffer is flushed, which normally happens when the event loop next runs.
// libxcb is already loaded by Qt's xcb platform plugin; looking the call up avoids linking it
// for the other platforms.
namespace {

void* X11Connection() {
  if (qGuiApp == nullptr) return nullptr;
  static const bool isX11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!isX11) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

void FlushDisplay() {
  void* connection = X11Connection();
  if (connection == nullptr) return;
  using FlushFn = int (*)(void*);
  static const auto flush = reinterpret_cast<FlushFn>(dlsym(RTLD_DEFAULT, "xcb_flush"));
  if (flush != nullptr) flush(connection);
}

void SyncDisplay() {
  void* connection = X11Connection();
  if (connection == nullptr) return;
  // A request with a reply: once the reply is in, the server has done everything sent before.
  struct Cookie {
    unsigned int sequence;
  };
  using RequestFn = Cookie (*)(void*);
  using ReplyFn = void* (*)(void*, Cookie, void**);
  static const auto request =
      reinterpret_cast<RequestFn>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
  static const auto reply =
      reinterpret_cast<ReplyFn>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
  if (request == nullptr || reply == nullptr) return;
  std::free(reply(connection, request(connection), nullptr));
}

}  // namespace tarvolin
