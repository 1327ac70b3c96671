// The speech settings in the settings file, and setting the engine up at start-up.
#pragma once

#include <functional>
#include <string>

#include "platform/speech_engine.h"
#include "sound/speech_menu.h"

namespace tarvolin {

// Volume, Speed and Pitch from section Sound; a value below 0 (a missing key too) becomes
// 5, 9 and 3. Values above 9 are kept as written; the engine takes them as 9.
SpeechSettings ReadSpeechSettings(const std::string& ini_path);
// Writes Volume, Speed and Pitch, in that order, to section Sound.
void WriteSpeechSettings(const SpeechSettings& s, const std::string& ini_path);

// Sends the settings to the engine in its own order: pitch, speed, volume.
void AdjustSpeech(SpeechEngine& engine, const SpeechSettings& s);

// The sound set-up's speech part: with a wave output device, finds the engine, opens its
// session and sends it the stored settings (which land in `settings`); then hides what the
// machine cannot do. Returns the engine kind (0 without a device or an engine). Call
// FinishReadingStartUp with it at the end of start-up.
int SetUpSpeech(ReadingMenu& menu, bool has_wave_device, const std::function<int()>& find_engine,
                SpeechEngine& engine, const std::string& ini_path, SpeechSettings& settings);

}  // namespace tarvolin
