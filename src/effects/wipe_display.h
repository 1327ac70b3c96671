// Shows a new picture on a visible card through the transition engine, as the hand does.
#pragma once

#include <QImage>

#include "effects/effect_settings.h"
#include "effects/wipe_engine.h"
#include "effects/wipe_view.h"

namespace tarvolin {

// Paints `source` (the new picture, already at the card's size) onto `card` with the effect
// PickWipe chooses, then clears NewDealPending. The card is completed with the whole source
// afterwards at every size, so no pixel of the old picture that the effect left remains; "No
// Effect" is that one full copy. Returns the effect number used.
int ShowWithEffect(const QImage& source, WipeView& card, const EffectSettings& settings,
                   DealWipeState& deal, const RandomSource& rnd);

}  // namespace tarvolin
