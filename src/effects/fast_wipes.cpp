// The fast list's effect routines, one per family.
#include <vector>

#include "effects/wipe_routines.h"

namespace tarvolin::wipes {

// 1..4: strips of thickness s, even ones from the top (left) down, odd ones from the bottom
// (right) up, interleaved in one pass (1, 3) or as two passes (2, 4).
void Blind(Canvas& c, int number, int s, int) {
  const bool rows = number == 1 || number == 2;
  const bool twoPass = number == 2 || number == 4;
  const int extent = rows ? c.H : c.W;
  int n = number == 4 ? Floor(static_cast<double>(extent) / s + 0.5)
                      : Nearest(static_cast<double>(extent) / s);
  if (extent % s != 0) n += 1;
  auto strip = [&](int i) {
    if (rows)
      c.paint(0, s * i, c.W, s);
    else
      c.paint(s * i, 0, s, c.H);
  };
  if (!twoPass) {
    for (int i = 0; i <= n - 1; i += 2) {
      strip(i);
      c.wait();
      strip(n % 2 == 0 ? n - i - 1 : n - i);
      c.wait();
    }
    return;
  }
  for (int i = 0; i <= n - 1; i += 2) {
    strip(i);
    c.wait();
  }
  for (int i = n % 2 == 0 ? n - 1 : n; i >= 0; i -= 2) {
    strip(i);
    c.wait();
  }
}

// 5: bands close in from all four edges at once.
void Implode(Canvas& c, int, int s, int) {
  int top = 0, left = 0, bottom = c.H, right = c.W;
  while (top < c.H / 2 + s && left < c.W / 2 + s) {
    c.paint(0, top, c.W, s);
    c.paint(left, 0, s, c.H);
    c.paint(0, bottom, c.W, s);
    c.paint(right, 0, s, c.H);
    top += s;
    left += s;
    bottom -= s;
    right -= s;
    c.wait();
  }
}

// 6, 7: one half fills forwards while the other fills backwards.
void DoubleFill(Canvas& c, int number, int s, int) {
  if (number == 6) {
    int x2 = c.W;
    for (int x1 = 0; x1 <= c.W; x1 += s) {
      x2 -= s;
      c.paint(x1, 0, s, c.H / 2);
      c.paint(x2, c.H / 2, s, c.H / 2);
      c.wait();
    }
  } else {
    int y2 = c.H;
    for (int y1 = 0; y1 <= c.H; y1 += s) {
      y2 -= s;
      c.paint(0, y1, c.W / 2, s);
      c.paint(c.W / 2, y2, c.W / 2, s);
      c.wait();
    }
  }
}

// 8..11: two bands move symmetrically towards the middle line or away from it.
void CentreInOut(Canvas& c, int number, int s, int) {
  const double halfW = c.W / 2.0, halfH = c.H / 2.0;
  int p1 = 0, p2 = 0;
  switch (number) {
    case 8:
      p1 = -s, p2 = c.H;
      break;
    case 9:
      p1 = 0, p2 = c.W;
      break;
    case 10:
      p1 = p2 = Floor(halfH);
      break;
    default:
      p1 = p2 = Nearest(halfW);
      break;
  }
  auto more = [&] {
    switch (number) {
      case 8:
        return p1 < halfH || p2 > halfH;
      case 9:
        return p1 <= halfW + s || p2 >= halfW - s;
      case 10:
        return p1 <= c.H || p2 >= -s;
      default:
        return p1 <= c.W + s || p2 >= -s;
    }
  };
  const bool rows = number == 8 || number == 10;
  while (more()) {
    if (rows) {
      c.paint(0, p1, c.W, s);
      c.paint(0, p2, c.W, s);
    } else {
      c.paint(p1, 0, s, c.H);
      c.paint(p2, 0, s, c.H);
    }
    p1 += s;
    p2 -= s;
    c.wait();
  }
}

// 12..15: one band per step across the picture.
void Sweep(Canvas& c, int number, int s, int) {
  switch (number) {
    case 12: {
      const int n = Floor(static_cast<double>(c.H) / s + 0.5);
      int y = c.H;
      for (int i = 0; i <= n + 1; ++i) {
        c.paint(0, y, c.W, s);
        c.wait();
        y -= s;
      }
      break;
    }
    case 13:
      for (int y = 0; y <= c.H; y += s) {
        c.paint(0, y, c.W, s);
        c.wait();
      }
      break;
    case 14: {
      const int n = Nearest(static_cast<double>(c.W) / s);
      for (int i = 0; i <= n - 1; ++i) {
        c.paint(s * i, 0, s, c.H);
        c.wait();
      }
      break;
    }
    default: {
      const int n = Nearest(static_cast<double>(c.W) / s);
      for (int i = n - 1; i >= 0; --i) {
        c.paint(s * i, 0, s, c.H);
        c.wait();
      }
      break;
    }
  }
}

// 16..19: the whole new picture moves in from one side; s is the extent in the direction of
// motion, so a frame moves by one pixel at the card sizes.
void Slide(Canvas& c, int number, int s, int) {
  switch (number) {
    case 16: {
      const int step = Floor(static_cast<double>(c.H) / s);
      for (int i = s; i >= 0; --i) {
        c.put(0, -i * step);
        c.wait();
      }
      break;
    }
    case 17: {
      const int step = Floor(static_cast<double>(c.H) / s);
      for (int i = 0; i <= s; ++i) {
        c.put(0, c.H - i * step);
        c.wait();
      }
      break;
    }
    default: {
      const int step = Nearest(static_cast<double>(c.W) / s);
      for (int i = 0; i <= s; ++i) {
        c.put(number == 18 ? -c.W + i * step : c.W - i * step, 0);
        c.wait();
      }
      break;
    }
  }
}

// 20..23: the new picture slides in from a corner along the picture's diagonal.
void DiagonalSlide(Canvas& c, int number, int s, int) {
  const double xs = static_cast<double>(c.W) / s, ys = static_cast<double>(c.H) / s;
  const bool fromLeft = number == 20 || number == 21;
  const bool fromTop = number == 20 || number == 22;
  for (int i = 0; i <= s; ++i) {
    const int x = fromLeft ? Nearest(-c.W + i * xs) : Nearest(c.W - i * xs);
    const int y = fromTop ? Nearest(-c.H + i * ys) : Nearest(c.H - i * ys);
    c.put(x, y);
    c.wait();
  }
}

// 24, 25: every band once, in random order. 24 reveals columns and 25 rows, whatever their
// captions suggest.
void RandomStripes(Canvas& c, int number, int s, int) {
  const bool columns = number == 24;
  const int n = Nearest(static_cast<double>(columns ? c.W : c.H) / s) + 1;
  std::vector<bool> used(static_cast<size_t>(n), false);
  for (int k = 0; k < n; ++k) {
    int r;
    do {
      r = Nearest(c.Rnd() * (n - 1));
    } while (used[static_cast<size_t>(r)]);
    used[static_cast<size_t>(r)] = true;
    if (columns)
      c.paint(s * r, 0, s, c.H);
    else
      c.paint(0, s * r, c.W, s);
    c.wait();
  }
}

// 26, 27: p slats at a fixed pitch, all growing by one pixel a step until they touch.
void VenetianBlind(Canvas& c, int number, int p, int) {
  const bool rows = number == 26;
  const int extent = rows ? c.H : c.W;
  int n = extent / p;
  if (extent % p != 0) n += 1;
  int grown = 0;
  for (int i = 0; i <= n - 1; ++i) {
    grown += 1;
    for (int k = 0; k <= p - 1; ++k) {
      if (rows)
        c.paint(0, n * k, c.W, grown);
      else
        c.paint(n * k, 0, grown, c.H);
    }
    c.wait();
  }
}

// 28: a cross of full-length bars grows outwards from the centre.
void Cross(Canvas& c, int, int s, int) {
  int a = c.H / 2, cc = c.H / 2, b = c.W / 2, e = c.W / 2;
  while (a < c.H || b < c.W) {
    c.paint(0, a, c.W, s);
    c.paint(b, 0, s, c.H);
    c.paint(0, cc, c.W, s);
    c.paint(e, 0, s, c.H);
    a += s;
    b += s;
    cc -= s;
    e -= s;
    c.wait();
  }
}

// 29: four corner rectangles grow towards the centre, their height leading their width by the
// picture's excess of height over width.
void ReverseCross(Canvas& c, int, int s, int) {
  const int nx = (c.W / 2) / s, ny = (c.H / 2) / s;
  const int k = (ny - nx + 1) * s;
  int w = s, h = k, x = c.W, y = c.H - k + s;
  while (w <= c.W / 2 + s || h <= c.H / 2 + s) {
    c.paint(0, 0, w, h);
    c.paint(x - s, y - s, w, h);
    c.paint(x - s, 0, w, h);
    c.paint(0, y - s, w, h);
    w += s;
    h += s;
    x -= s;
    y -= s;
    c.wait();
  }
}

}  // namespace tarvolin::wipes
