// Clipped rectangle copies and nearest-pixel stretched copies between 32-bit pixel buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvolin {

// A window onto 32-bit pixels owned elsewhere (a QImage's bits, or a PixelImage).
struct PixelView {
  uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next

  uint32_t* row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
  bool SameBuffer(const PixelView& o) const { return bits == o.bits; }
};

// A plain owned pixel buffer, for pictures that never reach the screen.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, uint32_t fill = 0)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0), fill) {
  }
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void set(int x, int y, uint32_t v) { pixels_[static_cast<std::size_t>(y) * width_ + x] = v; }
  PixelView view() { return {pixels_.data(), width_, height_, width_}; }
  bool operator==(const PixelImage&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst. Only pixels that lie inside
// both pictures are copied; zero or negative sizes copy nothing. src and dst may be the same
// buffer when the rectangles do not overlap, or overlap only as a copy to the same place.
void CopyPixels(const PixelView& dst, int dx, int dy, int w, int h, const PixelView& src, int sx,
                int sy);

// Stretches the sw x sh rectangle at (sx, sy) of src onto the dw x dh rectangle at (dx, dy) of
// dst, each destination pixel taking the source pixel under its centre. Pixels that fall outside
// either picture are left alone; a zero or negative size paints nothing. src may be dst itself
// (a picture squeezed onto itself).
void StretchPixels(const PixelView& dst, int dx, int dy, int dw, int dh, const PixelView& src,
                   int sx, int sy, int sw, int sh);

}  // namespace tarvolin
