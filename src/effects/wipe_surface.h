// The drawing surface a card transition paints through: a source picture onto a visible one.
#pragma once

#include <cstdint>
#include <functional>

#include "effects/pixel_ops.h"

namespace tarvolin {

// A width and a height without a toolkit type.
struct PictureExtent {
  int width = 0;
  int height = 0;
};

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

// Where the edges of a picture's logical pixels fall among its device pixels. An effect works
// in logical pixels (its strips, blocks and steps are those of the picture's layout, whatever the
// screen), and each copy moves the device pixels between the mapped edges, so the picture keeps
// its full density at every step. Edges are rounded to the nearest device pixel, so neighbouring
// rectangles meet without a seam or an overlap at every ratio, and the picture's far edge maps
// onto the device picture's far edge.
struct DeviceGrid {
  int logicalWidth = 0;
  int logicalHeight = 0;
  int deviceWidth = 0;
  int deviceHeight = 0;

  int X(int x) const { return Edge(x, logicalWidth, deviceWidth); }
  int Y(int y) const { return Edge(y, logicalHeight, deviceHeight); }

 private:
  // round(v * device / logical), halves upwards, exact for negative v as well.
  static int Edge(int v, int logical, int device) {
    if (logical <= 0 || logical == device) return v;
    const int64_t num = 2 * static_cast<int64_t>(v) * device + logical;
    const int64_t den = 2 * static_cast<int64_t>(logical);
    int64_t q = num / den;
    if (num % den != 0 && num < 0) --q;
    return static_cast<int>(q);
  }
};

// The painting operations over two pixel buffers; subclasses decide what a wait does. The
// effect's coordinates are the pictures' logical pixels (by default their own pixels).
class PixelWipeSurface : public WipeSurface {
 public:
  PixelWipeSurface(PixelView source, PixelView destination) : src_(source), dst_(destination) {
    grid_ = {dst_.width, dst_.height, dst_.width, dst_.height};
  }
  int Width() const override { return grid_.logicalWidth; }
  int Height() const override { return grid_.logicalHeight; }
  void Paint(int x, int y, int w, int h) override {
    if (w <= 0 || h <= 0) return;
    const int x0 = grid_.X(x), y0 = grid_.Y(y);
    CopyPixels(dst_, x0, y0, grid_.X(x + w) - x0, grid_.Y(y + h) - y0, src_, x0, y0);
  }
  void Put(int x, int y) override {
    CopyPixels(dst_, grid_.X(x), grid_.Y(y), src_.width, src_.height, src_, 0, 0);
  }
  void Stretch(int dx, int dy, int dw, int dh, StretchFrom from, int sx, int sy, int sw,
               int sh) override {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const int dx0 = grid_.X(dx), dy0 = grid_.Y(dy), sx0 = grid_.X(sx), sy0 = grid_.Y(sy);
    StretchPixels(dst_, dx0, dy0, grid_.X(dx + dw) - dx0, grid_.Y(dy + dh) - dy0,
                  from == StretchFrom::kSource ? src_ : dst_, sx0, sy0, grid_.X(sx + sw) - sx0,
                  grid_.Y(sy + sh) - sy0);
  }
  void Copy(int dx, int dy, int w, int h, int sx, int sy) override {
    if (w <= 0 || h <= 0) return;
    // The destination's edges decide the extent, so that strips copied side by side tile.
    const int dx0 = grid_.X(dx), dy0 = grid_.Y(dy);
    CopyPixels(dst_, dx0, dy0, grid_.X(dx + w) - dx0, grid_.Y(dy + h) - dy0, src_, grid_.X(sx),
               grid_.Y(sy));
  }

 protected:
  // `logical` is the pictures' size in the effect's coordinates; an empty size means the
  // destination's own pixels.
  void Rebind(PixelView source, PixelView destination, PictureExtent logical = {}) {
    src_ = source;
    dst_ = destination;
    grid_ = {logical.width > 0 ? logical.width : dst_.width,
             logical.height > 0 ? logical.height : dst_.height, dst_.width, dst_.height};
  }

 private:
  PixelView src_;
  PixelView dst_;
  DeviceGrid grid_;
};

// Two in-memory pictures; a wait calls the optional step callback and returns at once. Used by
// the command-line renderer, the benchmarks and the tests.
class MemoryWipeSurface : public PixelWipeSurface {
 public:
  using StepFn = std::function<void(const PixelImage& destination, int32_t units)>;
  // `logical` is the size the effect works in when the pictures hold more pixels than that (a
  // picture for a high-density screen); by default the pictures' own size.
  MemoryWipeSurface(PixelImage source, PixelImage destination, StepFn onStep = {},
                    PictureExtent logical = {})
      : PixelWipeSurface({}, {}),
        src_(std::move(source)),
        dst_(std::move(destination)),
        on_step_(std::move(onStep)) {
    Rebind(src_.view(), dst_.view(), logical);
  }
  MemoryWipeSurface(const MemoryWipeSurface&) = delete;
  MemoryWipeSurface& operator=(const MemoryWipeSurface&) = delete;

  void Wait(int32_t units) override {
    if (on_step_) on_step_(dst_, units);
  }
  const PixelImage& source() const { return src_; }
  const PixelImage& destination() const { return dst_; }

 private:
  PixelImage src_;
  PixelImage dst_;
  StepFn on_step_;
};

}  // namespace tarvolin
