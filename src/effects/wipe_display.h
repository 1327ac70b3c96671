// Shows a new picture on a visible card through the transition engine, as the hand does.
#pragma once

#include <QImage>

#include "effects/effect_settings.h"
#include "effects/wipe_engine.h"
#include "effects/wipe_view.h"

namespace tarvolin {

// Paints `source` (the new picture, already at the card's size) onto `card` with the effect
// PickWipe chooses, then clears NewDealPending. At the natural card size (the 640 x 480
// layout) the card is completed with the whole source afterwards, so no pixel the effect left
// remains; at the other layouts the card keeps exactly what the effect painted, and "No Effect"
// is one full copy. Returns the effect number used.
int ShowWithEffect(const QImage& source, WipeView& card, bool naturalSize,
                   const EffectSettings& settings, DealWipeState& deal, const RandomSource& rnd);

}  // namespace tarvolin
