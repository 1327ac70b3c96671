// The user's card transition settings, shared by the engine, its dialogs and the settings file.
#pragma once

#include <cstdint>

#include "core/effect_numbers.h"

namespace tarvolin {

// The ranges of the two factors; values outside them count as the nearest end.
inline constexpr int kMinSizeFactor = 1, kMaxSizeFactor = 5;
inline constexpr int kMinDelayFactor = 1, kMaxDelayFactor = 50;

struct EffectSettings {
  int16_t WipeNo = kRandomEveryDealFast;  // 0..63
  int16_t SizeFactor = 1;                 // 1..5: grain of strips, steps and blocks
  int16_t DelayFactor = 1;                // 1..50: multiplier of every wait
  bool FastEffects = false;               // random modes of the fast list draw fast effects only
  bool SlowEffects = false;               // random modes of the slow list draw slow effects only
};

}  // namespace tarvolin
