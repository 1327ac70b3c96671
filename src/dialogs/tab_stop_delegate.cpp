#include "dialogs/tab_stop_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace tarvolin {

int DialogUnitsToPixels(const QFontMetrics& fm, int units) { return units * fm.averageCharWidth() / 4; }

TabStopDelegate::TabStopDelegate(std::vector<int> stop_units, QObject* parent)
    : QStyledItemDelegate(parent), stop_units_(std::move(stop_units)) {}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  QList<qreal> stops;
  for (int units : stop_units_) stops.push_back(opt.fontMetrics.averageCharWidth() * units / 4.0);
  QTextOption layout;
  layout.setTabArray(stops);
  layout.setWrapMode(QTextOption::NoWrap);
  painter->save();
  painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
  painter->drawText(opt.rect.adjusted(2, 0, 0, 0), text, layout);
  painter->restore();
}

}  // namespace tarvolin
