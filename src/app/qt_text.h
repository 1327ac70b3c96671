// The window's texts are std::string in the game and the files, QString on the widgets.
#pragma once

#include <QString>
#include <string>

namespace tarvolin {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace tarvolin
