// A widget showing a card picture that transition effects paint onto step by step.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>

#include "effects/wipe_delay.h"
#include "effects/wipe_surface.h"

namespace tarvolin {

// Shows one picture at its natural size (the visible card, pic2). The picture is kept in
// kWipeFormat so that effects can copy raw pixels into it. A picture drawn for a high-density
// screen carries its device-pixel ratio; the widget takes the picture's logical size, and the
// effects work in those logical pixels while copying every device pixel.
class WipeView : public QWidget {
  Q_OBJECT
 public:
  static constexpr QImage::Format kWipeFormat = QImage::Format_ARGB32_Premultiplied;

  explicit WipeView(QWidget* parent = nullptr);
  // Replaces the picture (converted to kWipeFormat) and resizes the widget to its logical size.
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }
  // The picture's size in the widget's (logical) pixels.
  QSize logicalSize() const { return logical_; }
  // Called (from the event loop, never inside a paint) when the widget was painted on a screen
  // whose device-pixel ratio is not the picture's: the owner draws the picture afresh.
  void setOnDensityChange(std::function<void()> redraw) { on_density_change_ = std::move(redraw); }
  // Pushes the picture to the screen now, without processing any event.
  void present();

  QSize sizeHint() const override { return logical_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class ViewWipeSurface;
  QImage image_;
  QSize logical_;
  std::function<void()> on_density_change_;
  bool density_change_pending_ = false;
};

// Paints a source picture onto a WipeView: each paint lands in the view's picture, and the
// waits keep the steps on schedule and show them on the screen (at most once every couple of
// milliseconds, and always the last step), so the player sees the effect while no event is
// processed. The source should have the view's size; when it does not (the screen's density
// changed since the view's picture was drawn) the view's picture is first resampled to the
// source's pixels, so the copies stay in bounds and the effect still ends on the source.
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
