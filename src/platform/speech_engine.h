// The speech engine the game speaks through, its voice settings, and finding one on this machine.
#pragma once

#include <optional>
#include <string>

namespace tarvolin {

// The engine kinds the game knows: none, the small engine, the full engine.
inline constexpr int kNoSpeechEngine = 0;
inline constexpr int kSpeechEngine8 = 8;
inline constexpr int kSpeechEngine16 = 16;

// The voice settings, each 0..9 as the player sets them; these are the defaults.
struct SpeechSettings {
  int volume = 5;
  int speed = 9;
  int pitch = 3;
  friend bool operator==(const SpeechSettings&, const SpeechSettings&) = default;
};

// A text-to-speech engine. Saying returns at once; the engine speaks on its own, each text whole
// and in the order said. Calls before a session is open, or after it ended, do nothing.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // `kind` is what FindSpeechEngine returned (8 or 16).
  virtual void FBOpenSession(int kind) = 0;
  // Each 0..9; values outside are taken as the nearest end.
  virtual void FBAdjustSettings(int pitch, int speed, int volume) = 0;
  virtual void FBSay(const std::string& text) = 0;
  // A card's name, said as the card turns face up. When speech falls a few seconds behind (a
  // slow voice and a quick deal), the oldest card names not yet begun give way, so that the
  // hand's name and the result are not kept waiting. An engine that never falls behind says
  // it as any other text.
  virtual void FBSayCardName(const std::string& text) { FBSay(text); }
  virtual void FBEndSession() = 0;
};

// 16 when the espeak-ng library and an English voice can be initialised, else 0. The
// environment variable TARVOLIN_NO_SPEECH set to anything but "" or "0" forces 0, so the
// program can be tried as on a machine without an engine. The answer is worked out once.
int FindSpeechEngine();

// FindSpeechEngine on a thread of its own, once: setting the engine up may wait on a sound
// server that does not answer (the library opens an audio connection of its own, unused here).
void StartFindingSpeechEngine();
// FindSpeechEngine's answer once it is known, without waiting.
std::optional<int> SpeechEngineIfKnown();

}  // namespace tarvolin
