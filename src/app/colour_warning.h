// The colour-depth check made once when the splash window closes.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tarvolin {

// The check exists for displays whose drivers spoiled card pictures at more than 256 colours.
// Here the card faces, backs and digits are drawn by the program into true-colour pictures
// that the toolkit converts for whatever depth the display has, so no depth can spoil them:
// the check passes on every display and `show` is never called. It returns whether it warned.
// The Options menu keeps its "Turn Off Colors Warning" item and the settings key behind it, so
// that settings files stay as they are.
bool ColourDepthWarning(
    QWidget& window,
    const std::function<void(const QString& title, const QString& text)>& show = {});

}  // namespace tarvolin
