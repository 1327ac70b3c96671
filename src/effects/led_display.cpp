#include "effects/led_display.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvolin {

// A cell keeps its name and place (Img_Pot_0 ...) but draws nothing itself: the display draws the
// whole row as one picture, so that no seam opens between cells at a fractional pixel ratio.
class LedDisplay::Cell : public QWidget {
 public:
  Cell(LedDisplay* owner, int /*position*/) : QWidget(owner) {}
};

namespace {
const char* DisplayName(int display) {
  return display == kCashDisplay ? "Img_Pot" : display == kBetDisplay ? "Img_Bet" : "Img_Credits";
}
}  // namespace

LedDisplay::LedDisplay(int display, QWidget* parent)
    : QWidget(parent),
      display_(display == kCashDisplay || display == kBetDisplay ? display : kCreditsDisplay),
      cells_(DigitPositions(display_)) {
  setObjectName(QString::fromLatin1(DisplayName(display_)));
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int j = 0; j < positions(); ++j) {
    Cell* view = new Cell(this, j);
    view->setObjectName(objectName() + QStringLiteral("_%1").arg(j));
    views_.push_back(view);
  }
  ApplyLayout(1.0, 1.0);
}

void LedDisplay::SetDigitColour(int element) {
  element_ = std::clamp(element, 0, kLedStripElements - 1);
}

void LedDisplay::SetRow(int row) { row_ = std::clamp(row, 0, kLedRows - 1); }

void LedDisplay::SetColourIndex(int index) {
  index = DigitColourFromSetting(index);
  SetDigitColour(DigitColourElement(index));
  SetRow(DigitColourRow(index));
}

void LedDisplay::ShowValue(int64_t value) {
  LayDigits(value, row_, cells_);
  update();
  // The cells show the lowest digits of an amount wider than the display; the whole amount is
  // then the display's tooltip (otherwise the panel's own tooltip shows through).
  const QString full = QString::number(value);
  setToolTip(full.size() > positions()
                 ? QStringLiteral("$") +
                       QLocale(QLocale::English).toString(static_cast<qlonglong>(value))
                 : QString());
}

QRect LedDisplay::DeviceCellRect(int position, qreal ratio) const {
  const QRect logical = views_.at(position)->geometry();
  const auto edge = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
  return QRect(QPoint(edge(logical.left()), edge(logical.top())),
               QPoint(edge(logical.left() + logical.width()) - 1,
                      edge(logical.top() + logical.height()) - 1));
}

QImage LedDisplay::CellPicture(int position, qreal ratio) const {
  if (!(ratio > 0)) ratio = devicePixelRatioF();
  const LedCellRef& ref = cells_.at(position);
  QImage cell = LedCell(ref.strip, element_, ref.cell, DeviceCellRect(position, ratio).size());
  cell.setDevicePixelRatio(ratio);
  return cell;
}

QImage LedDisplay::RowPicture(qreal ratio) const {
  if (!(ratio > 0)) ratio = devicePixelRatioF();
  // Cell edges rounded to device pixels: neighbours share an edge, so the row has no seam.
  const QSize device(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  QImage row(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  row.fill(Qt::black);
  QPainter p(&row);
  for (int j = 0; j < positions(); ++j) {
    const QRect at = DeviceCellRect(j, ratio);
    const LedCellRef& ref = cells_.at(j);
    p.drawImage(at.topLeft(), LedCell(ref.strip, element_, ref.cell, at.size()));
  }
  p.end();
  row.setDevicePixelRatio(ratio);
  return row;
}

void LedDisplay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPointF(0, 0), RowPicture(devicePixelRatioF()));
}

void LedDisplay::ApplyLayout(double scaleX, double scaleY) {
  if (!(scaleX > 0) || !(scaleY > 0)) scaleX = scaleY = 1.0;
  const int height = std::max(1, static_cast<int>(std::lround(kLedCellSize.height() * scaleY)));
  int left = 0;
  for (int j = 0; j < positions(); ++j) {
    const int right = static_cast<int>(std::lround(kLedCellSize.width() * (j + 1) * scaleX));
    views_[j]->setGeometry(left, 0, std::max(1, right - left), height);
    left = right;
  }
  resize(left, height);
  if (QWidget* panel = parentWidget()) {
    move((panel->width() - width()) / 2, (panel->height() - height) / 2);
  }
}

void ShowDigits(LedDisplay& cash, LedDisplay& bet, LedDisplay& credits, int32_t cashValue,
                int16_t betValue, int32_t creditsValue) {
  cash.ShowValue(cashValue);
  credits.ShowValue(creditsValue);
  bet.ShowValue(betValue);
}

}  // namespace tarvolin
