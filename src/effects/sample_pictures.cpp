/*
 * Fills each picture pixel by pixel with opaque colours computed from the coordinates alone, the
 * border taking precedence over the pattern.
 */
#include "effects/sample_pictures.h"

#include <cstdlib>

namespace tarvolin {

PixelImage SampleBack(int width, int height) {
  PixelImage img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Adding 8 * height keeps the second remainder non-negative: at x 0, y 5 it is 3, where a
      // bare -5 would count as hatch.
      const bool hatch = (x + y) % 8 < 2 || (x - y + 8 * height) % 8 < 2;
      const bool edge = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
      img.set(x, y, edge ? 0xffffffffu : hatch ? 0xff8fb4ffu : 0xff1c3a9cu);
    }
  return img;
}

PixelImage SampleFace(int width, int height) {
  PixelImage img(width, height);
  // At least 4, so that widths below 4 do not make the divisor zero.
  const int cell = width / 4 > 4 ? width / 4 : 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
      const bool diamond = std::abs(cx) + std::abs(cy) < cell / 3;
      const bool border = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
      img.set(x, y, border ? 0xffc81e1eu : diamond ? 0xffd23030u : 0xfffdfcf5u);
    }
  return img;
}

}  // namespace tarvolin
