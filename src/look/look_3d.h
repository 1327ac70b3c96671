// The 3-D dialog look: light grey faces and bevelled buttons, boxes and frames on every dialog.
#pragma once

#include <QColor>

class QFrame;
class QStyle;
class QWidget;

namespace tarvolin {

// The face colour of the 3-D look (and of the splash window).
inline const QColor kLightGrey{0xC0, 0xC0, 0xC0};

// Start-up and exit. Switch3DOn returns whether the look is available; the start-up keeps the
// answer as ThreeDActive, and while it is off Apply3DLook leaves every window as it is.
bool Switch3DOn();
void Switch3DOff();
bool Is3DOn();

// What every dialog calls when it loads and when it unloads. Apply gives a dialog window the
// light grey face and styles its buttons, check and option buttons, text boxes, list boxes,
// drop-down lists and frames with bevels; Remove returns each of them to the look it had.
// Applying twice is harmless; removing from a window that was never styled does nothing.
void Apply3DLook(QWidget& window);
void Remove3DLook(QWidget& window);

// Whether Apply3DLook has styled this widget and Remove3DLook has not yet undone it.
bool Has3DLook(const QWidget& widget);

// A line control drawn as a two-tone groove; left as it is when its description (the
// "description" property, else its What's This text) contains "NO 3D" in any letter case.
void Draw3DLine(QFrame& line);

// The widget's description text, where the "NO 3D" marker is looked for.
bool HasNo3DMark(const QWidget& widget);

// The style the look puts on controls, or null while the look is off.
QStyle* Style3D();

}  // namespace tarvolin
