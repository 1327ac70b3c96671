// Draws "key<TAB>value" rows of a list as a list box with tab stops would.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

class QFontMetrics;

namespace tarvolin {

// Pixels of `units` horizontal dialog units: a quarter of the font's average character width each.
int DialogUnitsToPixels(const QFontMetrics& fm, int units);

class TabStopDelegate : public QStyledItemDelegate {
 public:
  // The stops in dialog units: a quarter of the font's average character width each.
  TabStopDelegate(std::vector<int> stop_units, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  std::vector<int> stop_units_;
};

}  // namespace tarvolin
