/*
 * Mirrors bool fields owned elsewhere in menu check marks by storing pointers, so each bound field
 * and item must outlive every later click and Refresh.
 */
#include "app/option_bindings.h"

#include <QAction>

namespace tarvolin {

void OptionBindings::Bind(QAction* item, bool& field, std::function<void()> after) {
  item->setCheckable(true);
  item->setChecked(field);
  bindings_.push_back({item, &field});
  QObject::connect(item, &QAction::triggered, item, [this, &field, item, after] {
    field = item->isChecked();
    if (after) after();
    Refresh();
  });
}

void OptionBindings::Show(QAction* item, const bool& field, std::function<void()> command) {
  item->setCheckable(true);
  item->setChecked(field);
  bindings_.push_back({item, &field});
  QObject::connect(item, &QAction::triggered, item, [this, command] {
    if (command) command();
    Refresh();
  });
}

void OptionBindings::Refresh() const {
  for (const Binding& b : bindings_) {
    // setChecked emits toggled but not triggered, so showing a field again never runs the item's
    // command.
    if (b.item->isChecked() != *b.field) b.item->setChecked(*b.field);
  }
}

}  // namespace tarvolin
