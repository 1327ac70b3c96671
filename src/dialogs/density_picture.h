// A picture label that stays sharp on every screen: it draws its picture at the screen's
// device-pixel ratio and draws it afresh when the window reaches a screen of another ratio.
#pragma once

#include <QImage>
#include <QLabel>
#include <functional>

namespace tarvolin {

class DensityPicture : public QLabel {
 public:
  // `draw` gives the picture for a device-pixel ratio, carrying that ratio, so the label shows
  // it at its logical size.
  using Draw = std::function<QImage(qreal ratio)>;
  explicit DensityPicture(Draw draw, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Redraw();
  Draw draw_;
};

}  // namespace tarvolin
