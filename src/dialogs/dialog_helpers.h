// Small pieces every dialog window shares: placing it on the screen and naming its buttons.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace tarvolin {

// Left = (screen width - window width) \ 2, top = (screen height - window height) \ 2, on the
// screen the window is on (the primary one before it is shown).
void CentreOnScreen(QWidget& window);

// A push button with its control name that does not take Enter by default.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace tarvolin
