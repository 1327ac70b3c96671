// The one-time warning about a display with more than 256 colours.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tarvolin {

// (2 ^ bits per pixel) ^ colour planes, limited to the largest 64-bit value.
uint64_t ColourCount(int bitsPerPixel, int planes = 1);

// The three-line warning for more than 256 colours, else nothing.
std::optional<QString> ColourWarningText(uint64_t colours);

// Reads the colour depth of the screen `window` is on and warns (an exclamation box titled
// "Tarvolin", or `show` when given) when it has more than 256 colours. Returns whether it warned.
bool ColourDepthWarning(QWidget& window,
                        const std::function<void(const QString& title, const QString& text)>& show = {});

}  // namespace tarvolin
