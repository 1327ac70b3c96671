#include "app/colour_warning.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace tarvolin {

uint64_t ColourCount(int bitsPerPixel, int planes) {
  if (bitsPerPixel < 0 || planes < 1) return 1;
  const uint64_t total = static_cast<uint64_t>(bitsPerPixel) * static_cast<uint64_t>(planes);
  if (total >= 64) return UINT64_MAX;
  return uint64_t{1} << total;
}

std::optional<QString> ColourWarningText(uint64_t colours) {
  if (colours <= 256) return std::nullopt;
  return QStringLiteral("WARNING: %1 colors detected.\n"
                        "Some video drivers cause Tarvolin to not work properly at greater than 256 colors.\n"
                        "If you get garbage for card images during the special effects, reset Windows to 256 "
                        "colors.")
      .arg(colours);
}

bool ColourDepthWarning(QWidget& window, const std::function<void(const QString&, const QString&)>& show) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  // A screen's depth here is its bits per pixel over one plane of colour.
  const std::optional<QString> text = ColourWarningText(ColourCount(screen->depth(), 1));
  if (!text) return false;
  if (show) show(QStringLiteral("Tarvolin"), *text);
  else QMessageBox::warning(&window, QStringLiteral("Tarvolin"), *text);
  return true;
}

}  // namespace tarvolin
