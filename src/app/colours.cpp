/*
 * Converts between Qt colours and stored integers with red in the lowest byte; a set top bit
 * selects a palette role instead.
 */
#include "app/colours.h"

namespace tarvolin {

QColor ToQColor(int32_t stored, const QPalette& palette) {
  const uint32_t v = static_cast<uint32_t>(stored);
  if (v & 0x80000000u) {
    // System colours by their index; the program only stores window text (8).
    switch (v & 0xFF) {
      case 5:
        return palette.color(QPalette::Active, QPalette::Base);
      case 15:
        return palette.color(QPalette::Active, QPalette::Button);
      default:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
  }
  // 0x0000FF becomes pure red and 0xFF0000 pure blue; alpha stays opaque.
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

int32_t FromQColor(const QColor& colour) {
  return static_cast<int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

}  // namespace tarvolin
