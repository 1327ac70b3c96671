// Small pieces every dialog window shares: placing it on the screen and naming its buttons.
#pragma once

#include <QString>

class QPushButton;
class QScrollBar;
class QWidget;

namespace tarvolin {

// Left = (screen width - window width) \ 2, top = (screen height - window height) \ 2, on the
// screen the window is on (the primary one before it is shown).
void CentreOnScreen(QWidget& window);

// A push button with its control name that does not take Enter by default.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);

// A dialog's scroll bar joins the Tab order and takes the focus when clicked, so that the arrow,
// Home, End and Page keys move it (a scroll bar is left out of the focus chain by default).
void TakeKeyboardFocus(QScrollBar* bar);

}  // namespace tarvolin
