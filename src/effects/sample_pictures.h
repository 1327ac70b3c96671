// Two plain patterned pictures standing in for a card back and a card face.
#pragma once

#include "effects/pixel_ops.h"

namespace tarvolin {

// A blue cross-hatched back and a white face with a red border and red diamonds, at any size;
// distinct in every region, so each step of an effect shows in a rendered frame.
PixelImage SampleBack(int width, int height);
PixelImage SampleFace(int width, int height);

}  // namespace tarvolin
