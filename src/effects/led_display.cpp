#include "effects/led_display.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvolin {

class LedDisplay::Cell : public QWidget {
 public:
  Cell(LedDisplay* owner, int position) : QWidget(owner), owner_(owner), position_(position) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, owner_->CellPicture(position_));
  }

 private:
  LedDisplay* owner_;
  int position_;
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
  for (int j = 0; j < positions(); ++j) {
    Cell* view = new Cell(this, j);
    view->setObjectName(objectName() + QStringLiteral("_%1").arg(j));
    views_.push_back(view);
  }
  ApplyLayout(1.0, 1.0);
}

void LedDisplay::SetDigitColour(int element) { element_ = std::clamp(element, 0, kLedStripElements - 1); }

void LedDisplay::SetRow(int row) { row_ = std::clamp(row, 0, kLedRows - 1); }

void LedDisplay::SetColourIndex(int index) {
  index = DigitColourFromSetting(index);
  SetDigitColour(DigitColourElement(index));
  SetRow(DigitColourRow(index));
}

void LedDisplay::ShowValue(int64_t value) {
  LayDigits(value, row_, cells_);
  for (Cell* view : views_) view->update();
  // The cells show the lowest digits of an amount wider than the display; the whole amount is
  // then the display's tooltip (otherwise the panel's own tooltip shows through).
  const QString full = QString::number(value);
  setToolTip(full.size() > positions()
                 ? QStringLiteral("$") +
                       QLocale(QLocale::English).toString(static_cast<qlonglong>(value))
                 : QString());
}

QImage LedDisplay::CellPicture(int position) const {
  const LedCellRef& ref = cells_.at(position);
  return LedCell(ref.strip, element_, ref.cell, views_.at(position)->size());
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
