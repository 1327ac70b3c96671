// Menu items bound to the options model: the model sets each check mark, and a toggle by the
// player writes the model. No check mark holds an option of its own.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;

namespace tarvolin {

class OptionBindings {
 public:
  // The item is checkable and shows `field`; a click writes the new tick into `field`, then
  // runs `after` (what else the option's command does).
  void Bind(QAction* item, bool& field, std::function<void()> after = {});
  // The item shows `field`, which its own command changes; the click runs `command`, then the
  // check marks are shown again.
  void Show(QAction* item, const bool& field, std::function<void()> command);
  // Every bound item shows its field again; called after the model changed from elsewhere.
  void Refresh() const;

 private:
  struct Binding {
    QAction* item;
    const bool* field;
  };
  std::vector<Binding> bindings_;
};

}  // namespace tarvolin
