/*
 * Checks the clipped copy and the nearest-pixel stretch on small pictures. Each source pixel
 * encodes its own coordinates, so a destination pixel shows where it came from, and kOld marks the
 * places left unpainted.
 */
#include "effects/pixel_ops.h"

#include <gtest/gtest.h>

#include "wipe_fixture.h"

namespace tarvolin {
namespace {

using test::kOld;
using test::MakeNew;
using test::NewPixel;

// Counts painted pixels wherever they came from; positions need the separate at() checks.
int CountNew(const PixelImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += test::IsNew(img.at(x, y));
  return n;
}

TEST(CopyPixels, ClipsToBothPicturesAndIgnoresEmptySizes) {
  struct Case {
    int dx, dy, w, h, sx, sy, painted;
  };
  // Overlaps count by area: a 10 x 10 copy at (-5, -5) leaves 5 x 5 = 25. In the last case dx + w
  // is 4,000,000,000, beyond a 32-bit int, and still nothing may be painted.
  for (const Case& c : {Case{-5, -5, 10, 10, -5, -5, 25},  // overlaps the top-left corner
                        Case{8, 8, 10, 10, 8, 8, 4},       // overlaps the bottom-right corner
                        Case{0, 0, 10, 10, 5, 5, 25},      // source partly outside
                        Case{10, 0, 3, 3, 10, 0, 0},       // wholly outside
                        Case{2, 2, 0, 5, 2, 2, 0}, Case{2, 2, 5, -1, 2, 2, 0},
                        Case{2000000000, 0, 2000000000, 5, 0, 0, 0}}) {
    PixelImage src = MakeNew(10, 10), dst(10, 10, kOld);
    CopyPixels(dst.view(), c.dx, c.dy, c.w, c.h, src.view(), c.sx, c.sy);
    EXPECT_EQ(CountNew(dst), c.painted) << c.dx << "," << c.dy << " " << c.w << "x" << c.h;
  }
  PixelImage src = MakeNew(10, 10), dst(10, 10, kOld);
  CopyPixels(dst.view(), 0, 0, 4, 4, src.view(), 6, 6);
  EXPECT_EQ(dst.at(0, 0), NewPixel(6, 6));
  EXPECT_EQ(dst.at(3, 3), NewPixel(9, 9));
  EXPECT_EQ(dst.at(4, 4), kOld);
}

TEST(StretchPixels, TakesTheSourcePixelUnderEachCentre) {
  PixelImage src = MakeNew(4, 4), dst(8, 8, kOld);
  StretchPixels(dst.view(), 0, 0, 8, 8, src.view(), 0, 0, 4, 4);  // doubles
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(dst.at(x, y), NewPixel(x / 2, y / 2)) << x << "," << y;

  PixelImage big = MakeNew(8, 8), small(2, 2, kOld);
  StretchPixels(small.view(), 0, 0, 2, 2, big.view(), 0, 0, 8, 8);  // quarters
  // The centre of target pixel 0 is 0.5 x 8 / 2 = 2, and that of pixel 1 is 1.5 x 4 = 6.
  EXPECT_EQ(small.at(0, 0), NewPixel(2, 2));
  EXPECT_EQ(small.at(1, 1), NewPixel(6, 6));

  PixelImage clipped(4, 4, kOld);
  StretchPixels(clipped.view(), -2, 2, 8, 8, src.view(), 0, 0, 4, 4);
  // Column 0 is the third of the stretched columns: 2.5 x 4 / 8 = 1.25, so source column 1.
  // Clipping must not shift the sampling.
  EXPECT_EQ(clipped.at(0, 2), NewPixel(1, 0));
  EXPECT_EQ(clipped.at(0, 1), kOld);
  // A zero target width or a negative source width paints nothing.
  StretchPixels(clipped.view(), 0, 0, 0, 4, src.view(), 0, 0, 4, 4);
  StretchPixels(clipped.view(), 0, 0, 4, 4, src.view(), 0, 0, -4, 4);
  EXPECT_EQ(clipped.at(3, 0), kOld);
}

TEST(StretchPixels, SqueezesAPictureOntoItself) {
  // Squeezing rows 0..9 into rows 1..8 of the same picture must read the rows as they were.
  PixelImage img = MakeNew(3, 10);
  // Row 2 takes source row 1 (1.5 x 10 / 8 = 1.875), which by then may already hold row 0 if rows
  // are written in place from the top.
  StretchPixels(img.view(), 0, 1, 3, 8, img.view(), 0, 0, 3, 10);
  EXPECT_EQ(img.at(0, 0), NewPixel(0, 0));
  EXPECT_EQ(img.at(0, 1), NewPixel(0, 0));  // centre 0.5 x 10 / 8 -> row 0
  EXPECT_EQ(img.at(0, 8), NewPixel(0, 9));
  EXPECT_EQ(img.at(0, 9), NewPixel(0, 9));
  EXPECT_EQ(img.at(2, 4), NewPixel(2, 4));  // centre 3.5 x 10 / 8 = 4.375 -> row 4
}

}  // namespace
}  // namespace tarvolin
