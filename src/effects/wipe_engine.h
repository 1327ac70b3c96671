// The card transition engine: effect numbers, captions, the choice of effect and PlayWipe.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/random.h"
#include "effects/effect_settings.h"
#include "effects/wipe_surface.h"

namespace tarvolin {

// Paints the surface's source onto its destination with effect `effect` and returns when the
// effect has finished. Numbers without a routine (0, 30, 31, 32, 62, 63 and anything outside
// 1..61) paint nothing. SizeFactor is read when the effect starts and DelayFactor at every
// wait, limited to 1..5 and 1..50; neither setting is ever changed. `rnd` is used by the random
// stripes and random blocks. The surface is told the run's unit scale (WipeUnitScale) before the
// first step.
void PlayWipe(WipeSurface& surface, int effect, const EffectSettings& settings,
              const RandomSource& rnd);

// The card size the effects' pacing is set for: on every other size an effect takes as long as
// on this one.
inline constexpr int kReferenceCardWidth = 72;
inline constexpr int kReferenceCardHeight = 100;

// The wait units a run of `effect` on a w x h card adds up to (copies that are steps of their
// own count kCopyPaceUnits each); 0 for numbers without a routine. Times the wipe-delay unit,
// the reference size's figure is the effect's nominal duration at every size.
int64_t WipeUnits(int effect, int w, int h, const EffectSettings& settings);

// One wait unit on a w x h card as a multiple of the wipe-delay unit: the reference size's
// units over this size's, so the run takes the reference size's time. 1 at the reference size.
double WipeUnitScale(int effect, int w, int h, const EffectSettings& settings);

// True for 1..29 and 33..61, the numbers that have a routine.
bool HasWipeRoutine(int effect);

// The option caption of an effect number 0..63 in its dialog; empty for other numbers.
std::string WipeCaption(int effect);

// The family of an effect with a routine ("blind", "spiral" ...); empty for other numbers.
std::string WipeFamily(int effect);

// The card display's memory for "Random Effect Every Deal/Draw": one effect for all cards
// painted in one deal or one draw.
struct DealWipeState {
  bool NewDealPending = false;
  int16_t DealWipe = 0;
};

// Called when a deal or a draw starts: in an every-deal/draw mode the next card draws a fresh
// effect that the rest of the deal or draw reuses.
void StartDealOrDraw(const EffectSettings& settings, DealWipeState& state);

// The effect number for the next card: WipeNo itself, or a random effect in the random modes
// (0 and 32 mean no effect). Does not clear NewDealPending; the card display does that once
// the card is painted.
int PickWipe(const EffectSettings& settings, DealWipeState& state, const RandomSource& rnd);

// One random effect for the random mode `wipeNo` (30, 31, 62 or 63): uniform over 1..29 when
// the fast list's mode asks for fast effects only, over 33..61 for the slow list's, and over
// all 58 effects otherwise (also for any other wipeNo).
int DrawRandomWipe(int wipeNo, const EffectSettings& settings, const RandomSource& rnd);

}  // namespace tarvolin
