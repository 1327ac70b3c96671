// A 3-D panel: a face framed by a raised or inset bevel of a given width.
#pragma once

#include <QFrame>

namespace tarvolin {

class BevelPanel : public QFrame {
 public:
  explicit BevelPanel(QWidget* parent = nullptr);
  void SetBevelWidth(int width);
  int BevelWidth() const { return bevel_; }
  void SetInset(bool inset);
  bool IsInset() const { return inset_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int bevel_ = 2;
  bool inset_ = false;
};

}  // namespace tarvolin
