/*
 * Paints list rows so that text after a tab character starts at fixed columns. Stops are kept in
 * dialog units and turned into pixels in StopPixels for the font of the row being painted.
 * FitFirstColumn records a pixel minimum that StopPixels applies, so it has to run before painting
 * and again if the font or the keys change.
 */
#include "dialogs/tab_stop_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextOption>
#include <algorithm>

namespace tarvolin {

int DialogUnitsToPixels(const QFontMetrics& fm, int units) {
  // Multiplying before dividing keeps the fraction until the end: 10 units at an average width of
  // 7 give 70 / 4 = 17 pixels.
  return units * fm.averageCharWidth() / 4;
}

TabStopDelegate::TabStopDelegate(std::vector<int> stop_units, QObject* parent)
    : QStyledItemDelegate(parent), stop_units_(std::move(stop_units)) {}

void TabStopDelegate::FitFirstColumn(const QStringList& keys, const QFontMetrics& fm) {
  int widest = 0;
  for (const QString& key : keys) widest = std::max(widest, fm.horizontalAdvance(key));
  // Two average characters of air between a key and its value.
  first_stop_at_least_ = widest + 2 * fm.averageCharWidth();
}

std::vector<int> TabStopDelegate::StopPixels(const QFontMetrics& fm) const {
  std::vector<int> stops;
  for (int units : stop_units_) stops.push_back(DialogUnitsToPixels(fm, units));
  if (!stops.empty() && stops.front() < first_stop_at_least_) {
    // Stops at 40 and 120 with a minimum of 55 become 55 and 135.
    const int shift = first_stop_at_least_ - stops.front();
    for (int& s : stops) s += shift;
  }
  return stops;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  // With its text emptied, the style draws just the background and selection; the text follows
  // below with tab stops.
  opt.text.clear();
  opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  QList<qreal> stops;
  for (int px : StopPixels(opt.fontMetrics)) stops.push_back(px);
  QTextOption layout;
  layout.setTabArray(stops);
  layout.setWrapMode(QTextOption::NoWrap);
  painter->save();
  painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
  painter->drawText(opt.rect.adjusted(kTextIndent, 0, 0, 0), text, layout);
  painter->restore();
}

}  // namespace tarvolin
