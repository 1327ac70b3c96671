// The resource check run at every deal and draw, warning when a free level is below its threshold.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/system_info.h"

class QWidget;

namespace tarvolin {

inline const QString kResourceWarningTitle = QStringLiteral("Tarvolin Resource Warning");

// The player's warning levels in percent: SysRes, GDIRes and USERRes of the settings.
struct ResourceThresholds {
  int SysRes = 20;
  int GDIRes = 20;
  int USERRes = 20;
};

// The warning for the first level below its threshold (system, then graphics, then user), or
// nothing when all three are at or above theirs.
std::optional<QString> ResourceWarningText(const ResourceLevels& levels,
                                           const ResourceThresholds& t);

// Where the check gets its figures and how it shows its warning; empty members take the real
// measurement and an exclamation message box over `parent`.
struct ResourceCheckPorts {
  std::function<ResourceLevels()> measure;
  std::function<void(const QString& title, const QString& text)> warn;
};

// Measures, shows at most one warning, and returns false when it warned. The play goes on
// whatever it returns.
bool CheckResources(const ResourceThresholds& thresholds, QWidget* parent = nullptr,
                    const ResourceCheckPorts& hooks = {});

}  // namespace tarvolin
