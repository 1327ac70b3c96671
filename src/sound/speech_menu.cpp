/*
 * Changes the ticks, flags, visibility and Option number of a ReadingMenu that the caller owns;
 * nothing is kept here between calls. The two click functions toggle, and the start-up functions
 * reuse them, so a start-up choice leaves the same state as a user's click. FinishReadingStartUp
 * judges the Option that the earlier steps left, so it has to run after them.
 */
#include "sound/speech_menu.h"

namespace tarvolin {
namespace {

void Show(MenuItemState& item, bool shown) {
  item.visible = shown;
  item.enabled = shown;
}

}  // namespace

void ClickMonolog(ReadingMenu& m) {
  if (!m.monolog.checked) {
    m.monolog.checked = true;
    m.waves.checked = false;
    m.speech_flag = true;
    m.wave_flag = false;
    m.option = kOptionSpeech;
    Show(m.settings, true);
  } else {
    m.monolog.checked = false;
    m.option = kOptionNoReading;
  }
}

void ClickWaves(ReadingMenu& m) {
  if (!m.waves.checked) {
    m.waves.checked = true;
    m.monolog.checked = false;
    m.speech_flag = false;
    m.wave_flag = true;
    m.option = kOptionWaves;
    Show(m.settings, false);
  } else {
    m.waves.checked = false;
    m.option = kOptionNoReading;
  }
}

void ApplyNoneTick(ReadingMenu& m, bool ticked) {
  if (ticked) {
    m.option = kOptionNone;
    Show(m.settings, false);
  } else {
    m.option = kOptionNoReading;
  }
}

void ApplyStoredReadingOption(ReadingMenu& m, int option) {
  // A click toggles, so one on an item already ticked would untick it and store 2; the checks keep
  // a ticked item ticked.
  if (option == kOptionSpeech && !m.monolog.checked) ClickMonolog(m);
  if (option == kOptionWaves && !m.waves.checked) ClickWaves(m);
}

void ApplyReadingDevices(ReadingMenu& m, bool has_wave_device, int engine_kind) {
  if (!has_wave_device) {
    Show(m.waves, false);
    Show(m.monolog, false);
    m.option = kOptionNone;
    return;
  }
  if (engine_kind != kSpeechEngine8 && engine_kind != kSpeechEngine16) {
    Show(m.monolog, false);
    Show(m.settings, false);
  }
}

void FinishReadingStartUp(ReadingMenu& m, int engine_kind) {
  const bool engine = engine_kind == kSpeechEngine8 || engine_kind == kSpeechEngine16;
  if (m.option != kOptionSpeech || engine) return;
  // The Monologue item was ticked from the file before the engine was found missing; reading
  // by waves instead keeps the cards spoken and the menu in step with the stored choice.
  if (m.waves.visible && !m.waves.checked) ClickWaves(m);
  // Set outside the test above, because no click has stored 4 when the waves item is hidden or
  // already ticked.
  m.option = kOptionWaves;
}

}  // namespace tarvolin
