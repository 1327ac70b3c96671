/*
 * Copies sound and card-reading choices one way, so later changes need another call.
 */
#include "options/options_model.h"

namespace tarvolin {

void OptionsModel::ShareSoundWithGame() {
  game.sound_none = sound.none_checked;
  game.read_by_speech = reading.monolog.checked;
  game.read_by_waves = reading.waves.checked;
  sound.option = reading.option;
}

}  // namespace tarvolin
