// The "Exploding Effect" dialog: how many rectangles the exploding-window animation draws.
#pragma once

#include <QDialog>

class QLabel;
class QScrollBar;

namespace tarvolin {

// frmExplodingEffect. OK stores the scroll bar's value in `steps`; Cancel leaves it alone.
// Placed a third of the free screen height from the top. Open it with ExecExploding.
class ExplodingEffectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExplodingEffectDialog(int& steps, QWidget* parent = nullptr);

 private:
  int& steps_;
  QScrollBar* bar_ = nullptr;
  QLabel* value_ = nullptr;
};

}  // namespace tarvolin
