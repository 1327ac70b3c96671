#include "effects/wipe_display.h"

namespace tarvolin {

int ShowWithEffect(const QImage& source, WipeView& card, const EffectSettings& settings,
                   DealWipeState& deal, const RandomSource& rnd) {
  const int effect = PickWipe(settings, deal, rnd);
  const bool none = effect == kNoEffectFast || effect == kNoEffectSlow;
  if (!none) {
    ViewWipeSurface surface(source, card);
    PlayWipe(surface, effect, settings, rnd);
  }
  // Some effects leave a strip or a few pixels of the old picture at some sizes (a grain that
  // does not divide the card, diagonals that stop short of a corner): the card always ends on
  // exactly the new picture.
  card.setImage(source);
  card.present();
  deal.NewDealPending = false;
  return effect;
}

}  // namespace tarvolin
