#include "effects/wipe_display.h"

namespace tarvolin {

int ShowWithEffect(const QImage& source, WipeView& card, bool naturalSize,
                   const EffectSettings& settings, DealWipeState& deal, const RandomSource& rnd) {
  const int effect = PickWipe(settings, deal, rnd);
  const bool none = effect == kNoEffectFast || effect == kNoEffectSlow;
  if (!none) {
    ViewWipeSurface surface(source, card);
    PlayWipe(surface, effect, settings, rnd);
  }
  if (none || naturalSize) card.setImage(source);
  card.present();
  deal.NewDealPending = false;
  return effect;
}

}  // namespace tarvolin
