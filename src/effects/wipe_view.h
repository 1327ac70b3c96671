// A widget showing a card picture that transition effects paint onto step by step.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>

#include "effects/wipe_delay.h"
#include "effects/wipe_surface.h"

namespace tarvolin {

// Shows one picture at its natural size (the visible card, pic2). The picture is kept in
// kWipeFormat so that effects can copy raw pixels into it.
class WipeView : public QWidget {
  Q_OBJECT
 public:
  static constexpr QImage::Format kWipeFormat = QImage::Format_ARGB32_Premultiplied;

  explicit WipeView(QWidget* parent = nullptr);
  // Replaces the picture (converted to kWipeFormat) and resizes the widget to it.
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }
  // Pushes the picture to the screen now, without processing any event.
  void present();

  QSize sizeHint() const override { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class ViewWipeSurface;
  QImage image_;
};

// Paints a source picture onto a WipeView: each paint lands in the view's picture, and the
// waits keep the steps on schedule and show them on the screen (at most once every couple of
// milliseconds, and always the last step), so the player sees the effect while no event is
// processed. The source must have the view's size.
class ViewWipeSurface : public PixelWipeSurface {
 public:
  ViewWipeSurface(const QImage& source, WipeView& view);
  void BeginEffect(double unitScale) override;
  void Copy(int dx, int dy, int w, int h, int sx, int sy) override;
  void Wait(int32_t units) override;
  void EndEffect() override;

 private:
  static PixelView ViewOf(QImage& image);
  QImage source_;
  WipeView& view_;
  WipePacer pacer_;
};

}  // namespace tarvolin
