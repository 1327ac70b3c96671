// The slow list's effect routines, one per family.
#include <algorithm>
#include <cstdlib>

#include "effects/wipe_routines.h"

namespace tarvolin::wipes {
namespace {

// Paints blocks from (x, y) on, moving by (dx, dy), as long as the condition holds; the
// condition is tested before every block.
template <class Cond>
void Run(Canvas& c, int x, int y, int dx, int dy, int bw, int bh, Cond cond) {
  while (cond(x, y)) {
    c.paint(x, y, bw, bh);
    x += dx;
    y += dy;
  }
}

// One walk of a diagonal sweep: the bounds X and Y of its pass, where its two phase counters
// start, how far they move, and how low phase B's counter may go in the upward members.
struct SweepPass {
  int X, Y, a0, c0, stride, cLow;
};

// kind is the one-pass member (33, 35, 37 or 39) whose walk a pass follows.
void SweepWalk(Canvas& c, int kind, const SweepPass& p, int bw, int bh) {
  const int b = bw, X = p.X, Y = p.Y;
  switch (kind) {
    case 33:
      for (int a = p.a0; a <= X; a += p.stride) {
        Run(c, a, 0, -b, b, bw, bh, [&](int x, int y) { return x >= 0 && y <= Y; });
        c.wait();
      }
      for (int k = p.c0; k <= Y + b; k += p.stride) {
        Run(c, X, k, -b, b, bw, bh, [&](int x, int y) { return x >= -b && y <= Y + b; });
        c.wait();
      }
      break;
    case 35:
      for (int a = p.a0; a >= 0; a -= p.stride) {
        Run(c, a, 0, b, b, bw, bh, [&](int x, int y) { return x <= X && y <= Y; });
        c.wait();
      }
      for (int k = p.c0; k <= Y + b; k += p.stride) {
        Run(c, 0, k, b, b, bw, bh, [&](int x, int y) { return x <= X + b && y <= Y + b; });
        c.wait();
      }
      break;
    case 37:
      for (int a = p.a0; a <= X; a += p.stride) {
        Run(c, a, Y, -b, -b, bw, bh, [&](int x, int y) { return x >= 0 && y >= 0; });
        c.wait();
      }
      for (int k = p.c0; k >= p.cLow; k -= p.stride) {
        Run(c, X, k, -b, -b, bw, bh, [&](int x, int y) { return x >= -b && y >= -b; });
        c.wait();
      }
      break;
    default:  // 39
      for (int a = p.a0; a >= 0; a -= p.stride) {
        Run(c, a, Y, b, -b, bw, bh, [&](int x, int y) { return x <= X && y >= 0; });
        c.wait();
      }
      for (int k = p.c0; k >= p.cLow; k -= p.stride) {
        Run(c, 0, k, b, -b, bw, bh, [&](int x, int y) { return x <= X + b && y >= -b; });
        c.wait();
      }
      break;
  }
}

}  // namespace

// 33..40: diagonals of blocks, one wait per diagonal, sweeping from one corner to the opposite
// one; the "2 Pass" members take every second diagonal in each of two walks.
void DiagonalSweep(Canvas& c, int number, int bw, int bh) {
  const int b = bw, W = c.W, H = c.H;
  const int X = W - b, Y = H - bh;
  const bool twoPass = number % 2 == 0;
  const int kind = twoPass ? number - 1 : number;
  if (!twoPass) {
    const bool fromRight = kind == 35 || kind == 39;
    const bool upwards = kind == 37 || kind == 39;
    SweepWalk(c, kind, {X, Y, fromRight ? X : 0, upwards ? Y : 0, b, -b}, bw, bh);
    return;
  }
  const int s2 = 2 * b;
  switch (number) {
    case 34:
      SweepWalk(c, kind, {X, Y, 0, b, s2, -b}, bw, bh);
      SweepWalk(c, kind, {W, H, b, b, s2, -b}, bw, bh);
      break;
    case 36:
      SweepWalk(c, kind, {X, Y, X, b, s2, -b}, bw, bh);
      SweepWalk(c, kind, {W, H, W, 0, s2, -b}, bw, bh);
      break;
    case 38:
      SweepWalk(c, kind, {X, Y, 0, Y - b, s2, -b}, bw, bh);
      SweepWalk(c, kind, {W, H - b, b, (H - b) - b, s2, 0}, bw, bh);
      break;
    default:  // 40
      SweepWalk(c, kind, {X, Y, X, Y - b, s2, -b}, bw, bh);
      SweepWalk(c, kind, {W, H - b, W, H - b, s2, -b}, bw, bh);
      break;
  }
}

// 41, 42: alternate rows (columns) of blocks fill from opposite sides, one block each a step.
void InterleavedStripes(Canvas& c, int number, int bw, int bh) {
  const int nx = Nearest(static_cast<double>(c.W) / bw) + 1;
  const int ny = Nearest(static_cast<double>(c.H) / bh) + 1;
  if (number == 41) {
    for (int col = 0; col <= nx; ++col) {
      for (int r = 0; r <= ny; r += 2) {
        c.paint(bw * col, bh * r, bw, bh);
        c.paint(c.W - bw * col, bh * r + bh, bw, bh);
        c.wait();
      }
    }
  } else {
    for (int r = 0; r <= ny; ++r) {
      for (int col = 0; col <= nx; col += 2) {
        c.paint(bw * col, bh * r, bw, bh);
        c.paint(bw * col + bw, c.H - bh * r, bw, bh);
        c.wait();
      }
    }
  }
}

// 43, 44: every second block of every diagonal, then the blocks in between; 44 walks the
// second sweep backwards.
void DottedDiagonals(Canvas& c, int number, int b, int) {
  const int X = c.W - b, Y = c.H - b, b2 = 2 * b;
  auto inside = [&](int x, int y) { return x >= 0 && y <= Y; };
  for (int a = 0; a <= X; a += b) {
    Run(c, a, 0, -b2, b2, b, b, inside);
    c.wait();
  }
  for (int k = 0; k <= Y; k += b) {
    Run(c, X, k, -b2, b2, b, b, inside);
    c.wait();
  }
  if (number == 43) {
    for (int a = 0; a <= X; a += b) {
      Run(c, a, b, -b2, b2, b, b, inside);
      c.wait();
    }
    for (int k = 0; k <= Y; k += b) {
      Run(c, X + b, k, -b2, b2, b, b, inside);
      c.wait();
    }
  } else {
    for (int k = Y; k >= -b2; k -= b) {
      Run(c, X + b, k, -b2, b2, b, b, inside);
      c.wait();
    }
    for (int a = X; a >= -b; a -= b) {
      Run(c, a, b, -b2, b2, b, b, [&](int x, int y) { return x >= -b && y <= Y; });
      c.wait();
    }
  }
}

// 45: circuits of blocks from the edges inwards; the cursor keeps where the last run ended.
void SpiralIn(Canvas& c, int, int b, int) {
  int px = 0, py = 0;
  int c0 = 0, r0 = 0;
  int c1 = Nearest(static_cast<double>(c.W) / b) + (c.W % b != 0 ? 1 : 0);
  int r1 = Nearest(static_cast<double>(c.H) / b) + (c.H % b != 0 ? 1 : 0);
  auto block = [&] {
    c.paint(px, py, b, b);
    c.wait();
  };
  while (c0 < c1 || r0 < r1) {
    for (int r = r0; r <= r1; ++r) py = b * r, block();
    py -= b;
    for (int col = c0; col <= c1; ++col) px = b * col, block();
    px -= b;
    for (int r = r1; r >= r0; --r) py = b * r, block();
    for (int col = c1; col >= c0; --col) px = b * col, block();
    c0 += 1;
    c1 -= 1;
    r0 += 1;
    r1 -= 1;
  }
}

// 46: circuits of blocks from a column around the centre outwards, the column k blocks taller
// than wide so that the spiral grows with the picture's proportions.
void SpiralOut(Canvas& c, int, int b, int) {
  const int nx = Nearest(static_cast<double>(c.W) / b), ny = Nearest(static_cast<double>(c.H) / b);
  const int k = Nearest(static_cast<double>(ny - nx) / b);
  int c0 = nx / 2 - 1, c1 = c0;
  int r0 = (ny / 2 - 1) - k;
  int r1 = c.settings.SizeFactor > 1 ? r0 + 3 * k + 1 : r0 + 2 * k + 2;
  int px = c.W / 2 - b, py = c.H / 2 - b;
  auto block = [&] {
    c.paint(px, py, b, b);
    c.wait();
  };
  while (c0 >= 0 || r0 >= 0) {
    for (int r = r0; r <= r1; ++r) py = b * r + b, block();
    for (int col = c0; col <= c1; ++col) px = b * col + b, block();
    for (int r = r1; r >= r0; --r) py = b * r, block();
    for (int col = c1; col >= c0; --col) px = b * col, block();
    c0 -= 1;
    c1 += 1;
    r0 -= 1;
    r1 += 1;
  }
}

// 47: blocks at random places, with repetition, in eight passes of doubling block size so that
// the coarse late passes fill the holes the fine early ones leave. Works on its own copy of
// the block size.
void RandomBlocks(Canvas& c, int, int b, int) {
  int nx = Nearest(static_cast<double>(c.W) / b), ny = Nearest(static_cast<double>(c.H) / b);
  for (int pass = 1; pass <= 8; ++pass) {
    const double blocks = 1.5 * (nx + 1.0) * (ny + 1.0);
    for (int count = 0; count < blocks;) {
      count += 1;
      const int bx = Nearest(c.Rnd() * nx), by = Nearest(c.Rnd() * ny);
      c.paint(b * bx, b * by, b, b);
      c.wait();
    }
    b = b > 16300 ? 32767 : 2 * b;
    nx = Nearest(static_cast<double>(c.W) / b);
    ny = Nearest(static_cast<double>(c.H) / b);
  }
}

// 48, 49: rows (columns) of blocks, each pair filled there and back.
void SerpentineBlocks(Canvas& c, int number, int b, int) {
  const int nx = Nearest(static_cast<double>(c.W) / b), ny = Nearest(static_cast<double>(c.H) / b);
  auto block = [&](int x, int y) {
    c.paint(x, y, b, b);
    c.wait();
  };
  if (number == 48) {
    for (int r = 0; r <= ny; r += 2) {
      for (int col = 0; col <= nx; ++col) block(b * col, b * r);
      for (int col = nx; col >= 0; --col) block(b * col, b * (r + 1));
    }
  } else {
    for (int col = 0; col <= nx; col += 2) {
      for (int r = 0; r <= ny; ++r) block(b * col, b * r);
      for (int r = ny; r >= 0; --r) block(b * (col + 1), b * r);
    }
  }
}

namespace {

// One walk of a double diagonal: bounds, where the four counters start, how far they move,
// and the per-walk differences of the edge runs.
struct DoublePass {
  int X, Y, a0, e0, c0, f0, stride;
  int edgeLow;  // lowest coordinate the step-2 runs towards the top-left may reach
  int cRunX;    // where the step-2 runs of the right-to-left members start across
};

void DoubleLeftToRight(Canvas& c, const DoublePass& p, int b, int limit) {
  const int X = p.X, Y = p.Y;
  for (int a = p.a0, e = p.e0; a <= X;) {
    Run(c, a, 0, -b, b, b, b, [&](int x, int y) { return x >= 0 && y <= Y; });
    a += p.stride;
    Run(c, e, Y, b, -b, b, b, [&](int x, int y) { return x <= X && y >= 0; });
    e -= p.stride;
    c.wait();
  }
  for (int k = p.c0, f = p.f0; k <= limit;) {
    Run(c, X, k, -b, b, b, b, [&](int x, int y) { return x >= -b && y <= Y + b; });
    k += p.stride;
    Run(c, 0, f, b, -b, b, b, [&](int x, int y) { return x <= X + b && y >= p.edgeLow; });
    f -= p.stride;
    c.wait();
  }
}

void DoubleRightToLeft(Canvas& c, const DoublePass& p, int b, int limit) {
  const int X = p.X, Y = p.Y;
  for (int a = p.a0, e = p.e0; a >= 0;) {
    Run(c, a, 0, b, b, b, b, [&](int x, int y) { return x <= X && y <= Y; });
    a -= p.stride;
    Run(c, e, Y, -b, -b, b, b, [&](int x, int y) { return x >= 0 && y >= 0; });
    e += p.stride;
    c.wait();
  }
  for (int k = p.c0, f = p.f0; k <= limit;) {
    Run(c, p.cRunX, k, b, b, b, b, [&](int x, int y) { return x <= X + b && y <= Y + b; });
    k += p.stride;
    Run(c, X, f, -b, -b, b, b, [&](int x, int y) { return x >= p.edgeLow && y >= p.edgeLow; });
    f -= p.stride;
    c.wait();
  }
}

}  // namespace

// 50..53: two diagonal fronts from opposite corners meet; the second step covers the extra
// height of a picture taller than wide.
void DoubleDiagonal(Canvas& c, int number, int bw, int) {
  const int b = bw, W = c.W, H = c.H;
  const int limit = std::abs((H - W) / 2 + b);
  switch (number) {
    case 50:
      DoubleLeftToRight(c, {W - b, H, 0, W - b, 0, H, b, -b, 0}, b, limit);
      break;
    case 51:
      DoubleRightToLeft(c, {W - b, H - b, W - b, 0, 0, H - b, b, -b, 0}, b, limit);
      break;
    case 52:
      DoubleLeftToRight(c, {W - b, H - b, 0, W - b, b, H - 2 * b, 2 * b, -b, 0}, b, limit);
      DoubleLeftToRight(c, {W, H, b, W - b, b, H - b, 2 * b, 0, 0}, b, limit);
      break;
    default:  // 53
      DoubleRightToLeft(c, {W - b, H - b, W - b, 0, b, H - 2 * b, 2 * b, -b, 0}, b, limit);
      DoubleRightToLeft(c, {W, H, W, 0, b, H, 2 * b, 0, b}, b, limit);
      break;
  }
}

// 54: the whole new picture stretched into a centred rectangle that grows by one pixel at each
// edge a step (the width on three steps out of four), ending on the full picture.
void StretchOut(Canvas& c, int, int, int) {
  const int W = c.W, H = c.H;
  int x = W / 2, y = H / 2, w = 2, h = 2, k = 1;
  for (;;) {
    // Growing from just below the centre, the rectangle would reach full size one pixel low
    // (or right) and end with the old picture's edge showing; keep it inside the picture.
    const int dx = std::max(0, std::min(x, W - w)), dy = std::max(0, std::min(y, H - h));
    c.surface.Stretch(dx, dy, w, h, StretchFrom::kSource, 0, 0, W, H);
    if (w == W && h == H) break;
    if (k % 4 != 0) {
      x = std::max(0, x - 1);
      w = std::min(W, w + 2);
    }
    y = std::max(0, y - 1);
    h = std::min(H, h + 2);
    k += 1;
    c.wait();
  }
}

// 55: the old picture squeezed into the centre while the new one is uncovered from the edges.
void StretchIn(Canvas& c, int, int, int) {
  const int W = c.W, H = c.H;
  int x = 0, y = 0, w = W, h = H, rx = W - 1, ry = H - 1;
  while (x <= W / 2 && y <= H / 2) {
    c.surface.Stretch(x + 1, y + 1, w - 2, h - 2, StretchFrom::kDestination, x, y, w, h);
    if (x <= W / 2) x += 1, w -= 2;
    if (y <= H / 2) y += 1, h -= 2;
    c.paint(0, 0, W, y);
    c.paint(0, 0, x, H);
    c.paint(0, ry, W, ry);
    c.paint(rx, 0, rx, H);
    rx -= 1;
    ry -= 1;
    c.wait();
  }
}

// 56, 58: the old picture squeezed towards the middle line, the new one filling in from both
// edges, s pixels at each end a step.
void Squeeze(Canvas& c, int number, int s, int) {
  const bool vertical = number == 56;
  const int extent = vertical ? c.H : c.W;
  const double middle = extent / 2.0;
  int a = 0, e = extent, k = 0;
  while (a <= middle && e >= middle) {
    const int to = extent - 2 * (k + 1) * s, from = extent - 2 * k * s;
    if (vertical) {
      c.surface.Stretch(0, a + s, c.W, to, StretchFrom::kDestination, 0, a, c.W, from);
      c.paint(0, a, c.W, s);
      c.paint(0, e, c.W, s);
    } else {
      c.surface.Stretch(a + s, 0, to, c.H, StretchFrom::kDestination, a, 0, from, c.H);
      c.paint(a, 0, s, c.H);
      c.paint(e, 0, s, c.H);
    }
    a += s;
    e -= s;
    k += 1;
    c.wait();
  }
}

// 57, 59: the whole new picture squashed into a band that widens from the middle line.
void StretchBand(Canvas& c, int number, int s, int) {
  const bool vertical = number == 57;
  const int extent = vertical ? c.H : c.W;
  int a = Floor(extent / 2.0), e = a;
  while (a <= extent && e > -s) {
    if (vertical)
      c.surface.Stretch(0, e, c.W, a - e, StretchFrom::kSource, 0, 0, c.W, c.H);
    else
      c.surface.Stretch(e, 0, a - e, c.H, StretchFrom::kSource, 0, 0, c.W, c.H);
    a += s;
    e -= s;
    c.wait();
  }
}

// 60: rings of blocks at growing distance from the centre, one wait a ring.
void Diamond(Canvas& c, int, int bw, int bh) {
  const int cx = Nearest(static_cast<double>(c.W) / bw);
  const int cy = Nearest(static_cast<double>(c.H) / bh);
  const int n = std::max(cx, cy);
  auto draw = [&](int u, int v) {
    c.paint(Nearest((u + cx / 2.0) * bw), Nearest((v + cy / 2.0) * bh), bw, bh);
  };
  draw(0, 0);
  for (int m = 1; m <= n; ++m) {
    for (int i = 0; i < m; ++i) draw(i, -m + i);   // top to right
    for (int i = 0; i < m; ++i) draw(m - i, i);    // right to bottom
    for (int i = 0; i < m; ++i) draw(-i, m - i);   // bottom to left
    for (int i = 0; i < m; ++i) draw(-m + i, -i);  // left to top
    c.wait();
  }
}

// 61: strips fall from the top to their own row, the bottom strip first; a strip falls only as
// far as its own row, so strips in place are never overdrawn. No waits: it runs at painting
// speed whatever the Delay Factor.
void DropPaint(Canvas& c, int, int s, int) {
  const int t = s > 0 ? Nearest(static_cast<double>(c.H) / s) : c.H;
  for (int i = s; i >= 0; --i)
    for (int j = 0; j <= i; ++j) c.surface.Copy(0, t * j, c.W, t, 0, t * i);
}

}  // namespace tarvolin::wipes
