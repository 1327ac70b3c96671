// Colours as the settings and game files keep them (0x00BBGGRR or a system colour), and as Qt draws
// them.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tarvolin {

// A stored colour as a QColor; a system colour (top bit set) takes its role from `palette`
// (window text for the text colours).
QColor ToQColor(int32_t stored, const QPalette& palette);

// A chosen QColor as a stored colour.
int32_t FromQColor(const QColor& colour);

}  // namespace tarvolin
