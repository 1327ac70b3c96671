// Game event sounds: what an event plays (MIDI/WAV file or speaker tune), and the sound steps
// of start-up and exit.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/mci.h"
#include "sound/tune_playback.h"  // SpeakerSoundDefaults

namespace tarvolin {

// The switches the main window owns and passes in.
struct SoundSwitches {
  bool none_checked = false;      // the Sound menu's None item: all event sounds off
  bool events_enabled = false;    // EventsEnabled: MIDI/WAV event sounds
  bool pc_sounds_enabled = true;  // PCSoundsEnabled: speaker tunes
  int option = 2;                 // Option: 1 None, 2 nothing chosen, 3 Monologue, 4 wave files
};

// The speaker side, wired to the music player.
struct SpeakerSounds {
  std::function<std::string(int tune)> load_tune;            // the music string of a tune
  std::function<void(const std::string& music)> play_music;  // plays a music string
  std::function<void()> wait_until_silent;                   // until the queued tune has sounded
  std::function<void()> close;                               // closes the speaker, cutting a tune
};

// The card-reading item that the Option setting ticks.
enum class CardReadingChoice { kUnchanged, kMonologue, kWaveFiles };

inline constexpr const char* kNoSound = "<None>";

// The events in the order their defaults are written, with their files.
const std::vector<std::pair<std::string, std::string>>& EventSoundDefaults();

// The extension of a sound file, in lower case: the text after the last "." of the file's own
// name ("" when the name has none), so that a dot in a folder name does not count.
std::string SoundFileExtension(const std::string& path);

class EventSounds {
 public:
  EventSounds(Multimedia& media, SpeakerSounds speaker, std::string ini_path);

  // Announces one event: nothing with None ticked; else its `Events` file when MIDI/WAV sounds
  // are on; else its speaker tune when those are on. Returns at once except for a WAV file,
  // which is played to its end.
  void PlayEventSound(const std::string& event, const SoundSwitches& switches);
  // Plays a MIDI or WAV file by its extension (only while MIDI/WAV sounds are on).
  void PlaySoundFile(const std::string& path, const SoundSwitches& switches);
  // Sends a MIDI file to the MIDI port when there is one; a refusal is not reported.
  void PlayMidiFile(const std::string& path);

  // The welcome sound of program start; no switch affects it.
  void PlayWelcomeSound();
  // The "Game Start" file, at the splash window's OK, unless None is chosen.
  void PlayGameStart(const SoundSwitches& switches);
  // The "Game Exit" sound at shutdown. A speaker tune is awaited to its end; a MIDI file is
  // given a few seconds to finish, since the program ends right after and would cut it off.
  void PlayGameExit(const SoundSwitches& switches);

  // Start-up, in this order (after the welcome sound):
  void WriteEventDefaults();                          // 1. empty `Events` entries get defaults
  void ReadEventsEnabled(SoundSwitches& switches);    // 2. EventsEnabled, missing means off
  void WriteSpeakerDefaults();                        // 3. the same for `PC Speaker Sounds`
  void ReadPCSoundsEnabled(SoundSwitches& switches);  // 4. PCSoundsEnabled, missing means on
  // 5. Option: 1 ticks None, 2 turns speaker sounds on, 3 and 4 choose card reading; any other
  // value becomes 2 and is written back.
  CardReadingChoice ApplySoundOption(SoundSwitches& switches);

  // A click on None: closes the speaker first when its sounds are on, then reverses the tick.
  // Returns the new tick (ticked: the Monologue settings item is to be hidden).
  bool ClickNone(SoundSwitches& switches);

 private:
  void PlaySpeakerSound(const std::string& event);

  Multimedia& media_;
  SpeakerSounds speaker_;
  std::string ini_;
};

}  // namespace tarvolin
