// Test pictures and a recording surface for the transition engine's tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "effects/wipe_engine.h"
#include "effects/wipe_surface.h"

namespace tarvolin::test {

// Old picture: one value everywhere. New picture: every pixel names its own place, so a test
// can tell an old pixel, a new pixel in its place and a new pixel moved elsewhere apart.
inline constexpr uint32_t kOld = 0x00000001;
inline uint32_t NewPixel(int x, int y) {
  return 0x80000000u | (static_cast<uint32_t>(y) << 12) | x;
}
inline bool IsNew(uint32_t v) { return (v & 0x80000000u) != 0; }

inline PixelImage MakeNew(int w, int h) {
  PixelImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, NewPixel(x, y));
  return img;
}

// A seeded generator of the game's kind: uniform in [0, 1), the same on every platform.
inline RandomSource SeededRandom(uint32_t seed) {
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen] { return static_cast<double>((*gen)()) / 4294967296.0; };
}

enum class OpKind { kPaint, kPut, kStretch, kCopy, kWait };
struct Op {
  OpKind kind;
  std::array<int, 8> a{};  // the call's arguments in order (for a wait: units)
};

// Paints like the in-memory surface and records every call. Throws when an effect issues an
// unreasonable number of calls or a rectangle far away from the picture, so that a runaway
// loop fails the test instead of hanging it.
class RecordingSurface : public MemoryWipeSurface {
 public:
  RecordingSurface(int w, int h, size_t keep = 100000)
      : MemoryWipeSurface(MakeNew(w, h), PixelImage(w, h, kOld)), keep_(keep) {}

  void Paint(int x, int y, int w, int h) override {
    Check(x, y, w, h);
    Record({OpKind::kPaint, {x, y, w, h}});
    MemoryWipeSurface::Paint(x, y, w, h);
  }
  void Put(int x, int y) override {
    Check(x, y, Width(), Height());
    Record({OpKind::kPut, {x, y}});
    MemoryWipeSurface::Put(x, y);
  }
  void Stretch(int dx, int dy, int dw, int dh, StretchFrom from, int sx, int sy, int sw,
               int sh) override {
    Check(dx, dy, dw, dh);
    Record({OpKind::kStretch, {dx, dy, dw, dh, sx, sy, sw, sh}});
    MemoryWipeSurface::Stretch(dx, dy, dw, dh, from, sx, sy, sw, sh);
  }
  void Copy(int dx, int dy, int w, int h, int sx, int sy) override {
    Check(dx, dy, w, h);
    Record({OpKind::kCopy, {dx, dy, w, h, sx, sy}});
    MemoryWipeSurface::Copy(dx, dy, w, h, sx, sy);
  }
  void Wait(int32_t units) override {
    Record({OpKind::kWait, {units}});
    ++waits;
    totalUnits += units;
    if (onWait) onWait();
  }

  std::vector<Op> ops;  // the first `keep` calls
  int64_t calls = 0;
  int64_t waits = 0;
  int64_t totalUnits = 0;
  std::function<void()> onWait;

  std::vector<Op> Of(OpKind k) const {
    std::vector<Op> r;
    for (const Op& op : ops)
      if (op.kind == k) r.push_back(op);
    return r;
  }
  int64_t OldPixels() const {
    int64_t n = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) n += destination().at(x, y) == kOld;
    return n;
  }

 private:
  void Record(const Op& op) {
    if (++calls > 20'000'000) throw std::runtime_error("effect does not end");
    if (ops.size() < keep_) ops.push_back(op);
  }
  // Block effects legitimately start one or two blocks outside the picture, and Random Blocks'
  // last passes use huge blocks at the origin; anything else far off is an arithmetic slip.
  void Check(int x, int y, int w, int h) const {
    const int W = Width(), H = Height();
    const int margin = 2 * (W > H ? W : H);
    const bool near = x > -margin && y > -margin && x < W + margin && y < H + margin;
    if (!near || w > 40000 || h > 40000) throw std::runtime_error("rectangle far off the picture");
  }
  size_t keep_;
};

}  // namespace tarvolin::test
