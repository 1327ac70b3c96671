// Draws "key<TAB>value" rows of a list as a list box with tab stops would.
#pragma once

#include <QStringList>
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

  // Moves the first stop right, when needed, so that every key of `keys` ends before it with
  // a gap; the later stops move with it, keeping the columns' widths. Without this a key wider
  // than the first stop would push its value on to the second stop, into a column of its own.
  void FitFirstColumn(const QStringList& keys, const QFontMetrics& fm);

  // The stops in pixels for a font, measured from the start of a row's text.
  std::vector<int> StopPixels(const QFontMetrics& fm) const;

  // Where a row's text starts inside its cell.
  static constexpr int kTextIndent = 2;

 private:
  std::vector<int> stop_units_;
  int first_stop_at_least_ = 0;  // pixels
};

}  // namespace tarvolin
