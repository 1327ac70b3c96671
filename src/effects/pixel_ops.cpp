#include "effects/pixel_ops.h"

#include <algorithm>
#include <cstring>

namespace tarvolin {

void CopyPixels(const PixelView& dst, int dx, int dy, int w, int h, const PixelView& src, int sx,
                int sy) {
  if (w <= 0 || h <= 0) return;
  // Clip against the destination, then against the source, moving both origins together.
  // 64-bit arithmetic: effects pass coordinates such as 128 blocks of 32767 pixels.
  int64_t x0 = std::max<int64_t>({0, dx, int64_t{dx} - sx});
  int64_t y0 = std::max<int64_t>({0, dy, int64_t{dy} - sy});
  int64_t x1 = std::min<int64_t>({dst.width, int64_t{dx} + w, int64_t{dx} - sx + src.width});
  int64_t y1 = std::min<int64_t>({dst.height, int64_t{dy} + h, int64_t{dy} - sy + src.height});
  if (x0 >= x1 || y0 >= y1) return;
  const int64_t offx = int64_t{sx} - dx, offy = int64_t{sy} - dy;
  if (dst.SameBuffer(src) && offx == 0 && offy == 0) return;
  const size_t bytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
  for (int64_t y = y0; y < y1; ++y) {
    std::memmove(dst.row(static_cast<int>(y)) + x0,
                 src.row(static_cast<int>(y + offy)) + (x0 + offx), bytes);
  }
}

namespace {

// Source index for destination index i of n, mapping a span of m source pixels.
inline int64_t Sample(int64_t i, int64_t n, int64_t m) { return ((2 * i + 1) * m) / (2 * n); }

}  // namespace

void StretchPixels(const PixelView& dst, int dx, int dy, int dw, int dh, const PixelView& src,
                   int sx, int sy, int sw, int sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const int64_t x0 = std::max<int64_t>(0, dx), x1 = std::min<int64_t>(dst.width, int64_t{dx} + dw);
  const int64_t y0 = std::max<int64_t>(0, dy), y1 = std::min<int64_t>(dst.height, int64_t{dy} + dh);
  if (x0 >= x1 || y0 >= y1) return;

  // Reading and writing the same picture: take the source rectangle aside first, so that
  // pixels already moved are not read again.
  std::vector<uint32_t> copy;
  PixelView from = src;
  int64_t fx = sx, fy = sy;
  if (dst.SameBuffer(src)) {
    const int64_t cx0 = std::max<int64_t>(0, sx),
                  cx1 = std::min<int64_t>(src.width, int64_t{sx} + sw);
    const int64_t cy0 = std::max<int64_t>(0, sy),
                  cy1 = std::min<int64_t>(src.height, int64_t{sy} + sh);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    copy.resize(static_cast<size_t>((cx1 - cx0) * (cy1 - cy0)));
    PixelView tmp{copy.data(), static_cast<int>(cx1 - cx0), static_cast<int>(cy1 - cy0),
                  static_cast<int>(cx1 - cx0)};
    for (int64_t y = cy0; y < cy1; ++y)
      std::memcpy(tmp.row(static_cast<int>(y - cy0)), src.row(static_cast<int>(y)) + cx0,
                  static_cast<size_t>(cx1 - cx0) * sizeof(uint32_t));
    from = tmp;
    fx = int64_t{sx} - cx0;
    fy = int64_t{sy} - cy0;
  }

  if (sw == dw) {  // rows only: whole spans move unchanged (the vertical squeezes and stretches)
    const int64_t cx0 = std::max<int64_t>(x0, dx - fx),
                  cx1 = std::min<int64_t>(x1, dx - fx + from.width);
    for (int64_t y = y0; y < y1 && cx0 < cx1; ++y) {
      const int64_t syy = fy + Sample(y - dy, dh, sh);
      if (syy < 0 || syy >= from.height) continue;
      std::memcpy(dst.row(static_cast<int>(y)) + cx0,
                  from.row(static_cast<int>(syy)) + (cx0 - dx + fx),
                  static_cast<size_t>(cx1 - cx0) * sizeof(uint32_t));
    }
    return;
  }
  std::vector<int64_t> columns(static_cast<size_t>(x1 - x0));
  for (int64_t x = x0; x < x1; ++x) columns[x - x0] = fx + Sample(x - dx, dw, sw);
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t syy = fy + Sample(y - dy, dh, sh);
    if (syy < 0 || syy >= from.height) continue;
    const uint32_t* in = from.row(static_cast<int>(syy));
    uint32_t* out = dst.row(static_cast<int>(y));
    for (int64_t x = x0; x < x1; ++x) {
      const int64_t c = columns[x - x0];
      if (c >= 0 && c < from.width) out[x] = in[c];
    }
  }
}

}  // namespace tarvolin
