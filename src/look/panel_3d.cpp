#include "look/panel_3d.h"

#include <algorithm>

namespace tarvolin {

Panel3D::Panel3D(QWidget* parent, Bevel bevel, int bevelWidth)
    : QFrame(parent), bevel_(bevel), bevel_width_(std::max(0, bevelWidth)) {
  Restyle();
}

void Panel3D::setBevel(Bevel bevel) {
  if (bevel == bevel_) return;
  bevel_ = bevel;
  Restyle();
}

void Panel3D::setBevelWidth(int width) {
  width = std::max(0, width);
  if (width == bevel_width_) return;
  bevel_width_ = width;
  Restyle();
}

void Panel3D::Restyle() {
  // A shaded panel frame of line width n is exactly an n-pixel bevel: light on the top and left
  // edges and dark on the others when raised, the other way round when inset.
  if (bevel_ == Bevel::None || bevel_width_ == 0) {
    setFrameStyle(QFrame::NoFrame);
  } else {
    setFrameStyle(QFrame::Panel | (bevel_ == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(bevel_width_);
    setMidLineWidth(0);
  }
  update();
}

}  // namespace tarvolin
