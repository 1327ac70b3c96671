/*
 * Turns resource levels into at most one warning: CheckResources gets the levels, lets
 * ResourceWarningText pick the text, and shows it through the caller's hook or, without one, in a
 * message box that waits for the player.
 */
#include "app/resource_monitor.h"

#include <QMessageBox>

namespace tarvolin {

std::optional<QString> ResourceWarningText(const ResourceLevels& levels,
                                           const ResourceThresholds& t) {
  const struct {
    const char* name;
    int level;
    int threshold;
  } checks[] = {
      {"System", levels.system, t.SysRes},
      {"GDI", levels.graphics, t.GDIRes},
      {"User", levels.user, t.USERRes},
  };
  // The first low level ends the search: with thresholds of 20 and levels of 20, 15 and 10, System
  // passes because 20 is not below 20, and GDI is reported at 15%.
  for (const auto& c : checks) {
    if (c.level < c.threshold) {
      return QStringLiteral(
                 "%1 resources at %2% lower than %3% warning level. Please close some windows or "
                 "applications before continuing game, or adjust the warning level under the "
                 "\"Monitor Resources\" menu option.")
          .arg(QLatin1String(c.name))
          .arg(c.level)
          .arg(c.threshold);
    }
  }
  return std::nullopt;
}

bool CheckResources(const ResourceThresholds& thresholds, QWidget* parent,
                    const ResourceCheckPorts& hooks) {
  const ResourceLevels levels = hooks.measure ? hooks.measure() : MeasureResourceLevels();
  const std::optional<QString> text = ResourceWarningText(levels, thresholds);
  if (!text) return true;
  if (hooks.warn) {
    hooks.warn(kResourceWarningTitle, *text);
  } else {
    QMessageBox::warning(parent, kResourceWarningTitle, *text);
  }
  return false;
}

}  // namespace tarvolin
