// A 3-D panel: a face framed by a raised or inset bevel of a chosen width, like the table's panels.
#pragma once

#include <QFrame>

namespace tarvolin {

class Panel3D : public QFrame {
 public:
  // The numbers are the ones the table's state and the layouts use for a panel's bevel.
  enum class Bevel { None = 0, Inset = 1, Raised = 2 };

  explicit Panel3D(QWidget* parent = nullptr, Bevel bevel = Bevel::Raised, int bevelWidth = 4);

  Bevel bevel() const { return bevel_; }
  void setBevel(Bevel bevel);

  // The bevel is drawn inside the panel's rectangle, so a child placed at (width, width) sits
  // just inside it, as the cards do in their panels.
  int bevelWidth() const { return bevel_width_; }
  void setBevelWidth(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Restyle();

  Bevel bevel_;
  int bevel_width_;
};

}  // namespace tarvolin
