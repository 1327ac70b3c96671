// The exploding-window animation shown before every dialog, and the helpers that open one.
#pragma once

#include <QRect>
#include <chrono>
#include <vector>

class QDialog;
class QWidget;

namespace tarvolin {

// The pace of the animation: one rectangle a millisecond, so the default 200 steps take a fifth
// of a second and the slowest setting, 2000, two seconds.
inline constexpr std::chrono::microseconds kExplodeStepTime{1000};
// The most rectangles drawn; a larger count (only a hand-edited settings file holds one) draws
// this many.
inline constexpr int kMaxExplodeSteps = 2000;

// The n rectangles that grow from the centre of `window` to its full outline; the last one is
// the window's own rectangle. Empty for n <= 0.
std::vector<QRect> ExplodeRects(const QRect& window, int n);

// Draws the rectangles for a window that is positioned but not yet shown, filled with its
// background colour and outlined in black, on a frameless, input-less overlay over a picture of
// the screen beneath (without a compositor a translucent window would not be see-through).
// The overlay is mapped and exposed before the first rectangle, and each rectangle is pushed to
// the screen on its own, one every kExplodeStepTime. The overlay is gone when this returns.
// Returns the number of rectangles drawn (at most kMaxExplodeSteps).
int ExplodeWindow(QWidget& window, int steps);

// What every dialog does when it opens: the animation, then the dialog (modal, or shown). The
// last rectangle stays on the screen until the dialog has been shown in its place.
int ExecExploding(QDialog& dialog, int steps);
void ShowExploding(QWidget& window, int steps);

}  // namespace tarvolin
