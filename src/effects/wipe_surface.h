// The drawing surface a card transition paints through: a source picture onto a visible one.
#pragma once

#include <cstdint>
#include <functional>

#include "effects/pixel_ops.h"

namespace tarvolin {

// Which picture a stretched copy reads: the new picture, or the visible one itself (squeezes).
enum class StretchFrom { kSource, kDestination };

// Source and destination have the same size. Rectangles partly or wholly outside the picture are
// clipped; zero or negative sizes paint nothing.
class WipeSurface {
 public:
  virtual ~WipeSurface() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The w x h rectangle at (x, y) of the source to the same place of the destination.
  virtual void Paint(int x, int y, int w, int h) = 0;
  // The whole source with its top-left corner at (x, y) of the destination.
  virtual void Put(int x, int y) = 0;
  // A stretched copy of a rectangle of the source (or of the destination) onto the destination.
  virtual void Stretch(int dx, int dy, int dw, int dh, StretchFrom from, int sx, int sy, int sw,
                       int sh) = 0;
  // The w x h rectangle at (sx, sy) of the source to (dx, dy) of the destination.
  virtual void Copy(int dx, int dy, int w, int h, int sx, int sy) = 0;
  // One step of the effect is complete: show it, then wait `units` wipe-delay units.
  virtual void Wait(int32_t units) = 0;
  // Before the first step: one wait unit of this run, as a multiple of the wipe-delay unit
  // (below 1 on a card larger than 72 x 100, whose effects take more steps).
  virtual void BeginEffect(double unitScale) { (void)unitScale; }
  // After the last step.
  virtual void EndEffect() {}
};

// A copy that is a step of its own (the strips of "Drop Paint", which never waits) is paced as
// this many wait units, whatever the Delay Factor: about what showing a card once costs, so the
// strips fall at the speed the showing of each of them used to give.
inline constexpr int32_t kCopyPaceUnits = 7;

// The painting operations over two pixel buffers; subclasses decide what a wait does.
class PixelWipeSurface : public WipeSurface {
 public:
  PixelWipeSurface(PixelView source, PixelView destination) : src_(source), dst_(destination) {}
  int Width() const override { return dst_.width; }
  int Height() const override { return dst_.height; }
  void Paint(int x, int y, int w, int h) override { CopyPixels(dst_, x, y, w, h, src_, x, y); }
  void Put(int x, int y) override { CopyPixels(dst_, x, y, src_.width, src_.height, src_, 0, 0); }
  void Stretch(int dx, int dy, int dw, int dh, StretchFrom from, int sx, int sy, int sw,
               int sh) override {
    StretchPixels(dst_, dx, dy, dw, dh, from == StretchFrom::kSource ? src_ : dst_, sx, sy, sw, sh);
  }
  void Copy(int dx, int dy, int w, int h, int sx, int sy) override {
    CopyPixels(dst_, dx, dy, w, h, src_, sx, sy);
  }

 protected:
  void Rebind(PixelView source, PixelView destination) {
    src_ = source;
    dst_ = destination;
  }

 private:
  PixelView src_;
  PixelView dst_;
};

// Two in-memory pictures; a wait calls the optional step callback and returns at once. Used by
// the command-line renderer, the benchmarks and the tests.
class MemoryWipeSurface : public PixelWipeSurface {
 public:
  using StepFn = std::function<void(const PixelImage& destination, int32_t units)>;
  MemoryWipeSurface(PixelImage source, PixelImage destination, StepFn onStep = {})
      : PixelWipeSurface({}, {}), src_(std::move(source)), dst_(std::move(destination)),
        onStep_(std::move(onStep)) {
    Rebind(src_.view(), dst_.view());
  }
  MemoryWipeSurface(const MemoryWipeSurface&) = delete;
  MemoryWipeSurface& operator=(const MemoryWipeSurface&) = delete;

  void Wait(int32_t units) override {
    if (onStep_) onStep_(dst_, units);
  }
  const PixelImage& source() const { return src_; }
  const PixelImage& destination() const { return dst_; }

 private:
  PixelImage src_;
  PixelImage dst_;
  StepFn onStep_;
};

}  // namespace tarvolin
