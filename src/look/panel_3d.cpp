#include "look/panel_3d.h"

#include <algorithm>

namespace tarvolin {

Panel3D::Panel3D(QWidget* parent, Bevel bevel, int bevelWidth)
    : QFrame(parent), bevel_(bevel), bevelWidth_(std::max(0, bevelWidth)) {
  Restyle();
}

void Panel3D::setBevel(Bevel bevel) {
  if (bevel == bevel_) return;
  bevel_ = bevel;
  Restyle();
}

void Panel3D::setBevelWidth(int width) {
  width = std::max(0, width);
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Restyle();
}

void Panel3D::Restyle() {
  // A shaded panel frame of line width n is exactly an n-pixel bevel: light on the top and left
  // edges and dark on the others when raised, the other way round when inset.
  if (bevel_ == Bevel::None || bevelWidth_ == 0) {
    setFrameStyle(QFrame::NoFrame);
  } else {
    setFrameStyle(QFrame::Panel | (bevel_ == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(bevelWidth_);
    setMidLineWidth(0);
  }
  update();
}

}  // namespace tarvolin
