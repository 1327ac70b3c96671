// The hint window: the five best holds of the hand on the table, with their expected wins.
#pragma once

#include <QDialog>

#include "core/strategy_advice.h"

class QLabel;
class QTableWidget;

namespace tarvolin {

class HintWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HintWindow(QWidget* parent = nullptr);

  // The holds of `decision`, best first (the first five).
  void ShowValues(const HoldDecision& decision, const HoldValues& values);
  // The values are being worked out.
  void ShowComputing();
  // No hand waits for holds.
  void ShowNoDecision();
  // The trainer's word on the last draw ("" for none).
  void ShowVerdict(const QString& verdict);

  // What the window lists now, one "cards<TAB>value" a row (tests read it).
  QStringList Rows() const;

 private:
  QLabel* heading_ = nullptr;
  QTableWidget* list_ = nullptr;
  QLabel* verdict_ = nullptr;
};

}  // namespace tarvolin
