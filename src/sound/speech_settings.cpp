/*
 * Moves volume, speed and pitch between the settings file, a SpeechSettings value and the speech
 * engine. SetUpSpeech joins these steps with the menu: the menu is adjusted last, from the engine
 * kind found.
 */
#include "sound/speech_settings.h"

#include <algorithm>

#include "platform/ini_file.h"

namespace tarvolin {

SpeechSettings ReadSpeechSettings(const std::string& ini_path) {
  const SpeechSettings defaults;
  // A negative result selects the fallback, so a stored 0 counts as a real value; a stored 12
  // comes back as 9.
  auto read = [&](const char* key, int fallback) {
    const int v = ReadIniInt("Sound", key, ini_path);
    // The settings dialog's scroll bars run from 0 to 9.
    return v < 0 ? fallback : std::min(v, 9);
  };
  SpeechSettings s;
  s.volume = read("Volume", defaults.volume);
  s.speed = read("Speed", defaults.speed);
  s.pitch = read("Pitch", defaults.pitch);
  return s;
}

void WriteSpeechSettings(const SpeechSettings& s, const std::string& ini_path) {
  WriteIniString("Sound", "Volume", std::to_string(s.volume), ini_path);
  WriteIniString("Sound", "Speed", std::to_string(s.speed), ini_path);
  WriteIniString("Sound", "Pitch", std::to_string(s.pitch), ini_path);
}

void AdjustSpeech(SpeechEngine& engine, const SpeechSettings& s) {
  engine.FBAdjustSettings(s.pitch, s.speed, s.volume);
}

int SetUpSpeech(ReadingMenu& menu, bool has_wave_device, const std::function<int()>& find_engine,
                SpeechEngine& engine, const std::string& ini_path, SpeechSettings& settings) {
  int kind = kNoSpeechEngine;
  if (has_wave_device) {
    kind = find_engine ? find_engine() : kNoSpeechEngine;
    if (kind == kSpeechEngine8 || kind == kSpeechEngine16) {
      engine.FBOpenSession(kind);
      // Written on this path alone: without an engine, `settings` keeps what the caller put in.
      settings = ReadSpeechSettings(ini_path);
      AdjustSpeech(engine, settings);
    } else {
      // Any other number from find_engine is turned into the one value for no engine.
      kind = kNoSpeechEngine;
    }
  }
  ApplyReadingDevices(menu, has_wave_device, kind);
  return kind;
}

}  // namespace tarvolin
