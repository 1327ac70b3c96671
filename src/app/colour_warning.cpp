/*
 * Never warns: ignores both arguments and returns false on every call.
 */
#include "app/colour_warning.h"

namespace tarvolin {

bool ColourDepthWarning(QWidget&, const std::function<void(const QString&, const QString&)>&) {
  return false;
}

}  // namespace tarvolin
