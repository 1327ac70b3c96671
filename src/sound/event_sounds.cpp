/*
 * Turns game events into sound by using the event's name as an ini key. In `Events` the key gives
 * a MIDI or WAV file for the multimedia port; in `PC Speaker Sounds` it gives a music file or a
 * tune number, played through the SpeakerSounds callbacks. The switches belong to the caller and
 * come in as an argument, while the object itself keeps just the port, the callbacks and the ini
 * path. The start-up methods fill empty entries and write corrected switch values back to the ini
 * file.
 */
#include "sound/event_sounds.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "sound/tune_playback.h"

namespace tarvolin {
namespace {

constexpr const char* kEvents = "Events";
constexpr const char* kSpeaker = "PC Speaker Sounds";
constexpr const char* kSound = "Sound";
constexpr const char* kWelcomeEvent = "Welcome to ...";
constexpr std::chrono::seconds kExitMidiWait{6};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsNoSound(const std::string& value) { return Lower(value) == Lower(kNoSound); }

// An entry that holds text is left alone, so a player's `<None>` survives the next start. A
// blanked entry is filled again, so silence has to be stored as `<None>` and not as an empty
// value.
void WriteDefaults(const char* section, const std::vector<std::pair<std::string, std::string>>& d,
                   const std::string& ini) {
  for (const auto& [key, value] : d) {
    if (ReadIniString(section, key, ini).empty()) WriteIniString(section, key, value, ini);
  }
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& EventSoundDefaults() {
  static const std::vector<std::pair<std::string, std::string>> defaults = {
      {"Five of a Kind", "fivekind.mid"},
      {"Flush", "flush.mid"},
      {"Four Deuces", "fourkind.mid"},
      {"Four of a Kind", "fourkind.mid"},
      {"Full House", "fullhous.mid"},
      {"Game Exit", "exit.mid"},
      {"Game Start", "welcome.mid"},
      {"Jacks or Better", "onepair.mid"},
      {"Kings or Better", "onepair.mid"},
      {"Royal Flush - Natural", "royalflu.mid"},
      {"Royal Flush - Wild", "royalflu.mid"},
      {"Straight", "straight.mid"},
      {"Straight Flush", "strflush.mid"},
      {"Three of a Kind", "three.mid"},
      {"Two Pair", "twopair.mid"},
      {"Welcome to ...", "welcom8.wav"},
      {"You Lose", "lost.mid"},
      {"You Win", "won.mid"},
  };
  return defaults;
}

std::string SoundFileExtension(const std::string& path) {
  // Cutting the folder off first matters for a path like "old.set/flush", which gives "", while
  // "old.set/FLUSH.MID" gives "mid".
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? "" : Lower(name.substr(dot + 1));
}

EventSounds::EventSounds(Multimedia& media, SpeakerSounds speaker, std::string ini_path)
    : media_(media), speaker_(std::move(speaker)), ini_(std::move(ini_path)) {}

// There is no fallback from files to the speaker: with MIDI/WAV sounds on, an event whose entry is
// empty or `<None>` stays silent, since neither text has an extension that PlaySoundFile accepts.
void EventSounds::PlayEventSound(const std::string& event, const SoundSwitches& switches) {
  if (switches.none_checked) return;
  if (switches.events_enabled) {
    PlaySoundFile(ReadIniString(kEvents, event, ini_), switches);
  } else if (switches.pc_sounds_enabled) {
    PlaySpeakerSound(event);
  }
}

void EventSounds::PlaySpeakerSound(const std::string& event) {
  const std::string value = ReadIniString(kSpeaker, event, ini_);
  if (value.empty() || IsNoSound(value)) return;
  std::error_code ec;
  const std::string file = FindSoundFile(value);
  // The file test comes before the number test, so an existing file whose name starts with digits
  // is played as a file. Once a file is found the tune path is closed, even if the file yields no
  // music. With `ec`, a failing lookup counts as "not a file" instead of throwing.
  if (std::filesystem::is_regular_file(file, ec)) {
    if (speaker_.play_music) {
      if (auto music = ReadMusicFile(file)) speaker_.play_music(*music);
    }
    return;
  }
  // A tune entry is a number, optionally followed by a blank and other text: "12 March" selects
  // tune 12.
  const std::string first = value.substr(0, value.find(' '));
  if (first.empty() || !std::all_of(first.begin(), first.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return;
  }
  // At most six digits reach std::stoi, so the largest value is 999999 and the conversion cannot
  // overflow and throw.
  if (first.size() > 6 || !speaker_.load_tune || !speaker_.play_music) return;
  speaker_.play_music(speaker_.load_tune(std::stoi(first)));
}

void EventSounds::PlaySoundFile(const std::string& path, const SoundSwitches& switches) {
  if (!switches.events_enabled) return;
  const std::string ext = SoundFileExtension(path);
  if (ext == "mid") {
    PlayMidiFile(path);
  } else if (ext == "wav") {
    media_.sndPlaySound(path, SND_SYNC);
  }
}

void EventSounds::PlayMidiFile(const std::string& path) {
  if (media_.MidiOutGetNumDevs() == 0) return;
  media_.mciSendString("Play " + path);
}

void EventSounds::PlayWelcomeSound() {
  if (media_.WaveOutGetNumDevs() <= 0) return;
  const std::string value = ReadIniString(kEvents, kWelcomeEvent, ini_);
  if (value.empty()) {
    // On a first start the entry is still empty, because the welcome sound comes before
    // WriteEventDefaults; the shipped file stands in for it. SND_ASYNC lets start-up go on while
    // it sounds.
    const auto shipped = FindShippedFile("WELCOM8.WAV");
    media_.sndPlaySound(shipped ? *shipped : ProgramFolder() + "/WELCOM8.WAV", SND_ASYNC);
  } else if (!IsNoSound(value)) {
    media_.sndPlaySound(value, SND_ASYNC);
  }
}

void EventSounds::PlayGameStart(const SoundSwitches& switches) {
  if (switches.option != 1) PlayMidiFile(ReadIniString(kEvents, "Game Start", ini_));
}

void EventSounds::PlayGameExit(const SoundSwitches& switches) {
  if (switches.none_checked) return;
  if (switches.events_enabled) {
    PlayMidiFile(ReadIniString(kEvents, "Game Exit", ini_));
    if (InstantWaits()) return;
    // The deadline bounds the wait if the device keeps reporting sound, and the steady clock keeps
    // a change of system time from stretching it.
    const auto limit = std::chrono::steady_clock::now() + kExitMidiWait;
    // The last chord rings on after the file's end: the program ends after its release.
    while (media_.MidiSounding() && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } else if (switches.pc_sounds_enabled) {
    // Events are off in this branch, so the call ends in PlaySpeakerSound. The wait must come
    // before the close, which would cut the tune.
    PlayEventSound("Game Exit", switches);
    if (speaker_.wait_until_silent) speaker_.wait_until_silent();
    if (speaker_.close) speaker_.close();
  }
}

void EventSounds::WriteEventDefaults() { WriteDefaults(kEvents, EventSoundDefaults(), ini_); }

void EventSounds::WriteSpeakerDefaults() { WriteDefaults(kSpeaker, SpeakerSoundDefaults(), ini_); }

void EventSounds::ReadEventsEnabled(SoundSwitches& switches) {
  int value = ReadIniInt(kSound, "EventsEnabled", ini_);
  // -1 and every other nonzero value from there up mean on. Anything lower is replaced, here by
  // off: -5 becomes 0 in the file too.
  if (value < -1) {
    value = 0;
    WriteIniString(kSound, "EventsEnabled", "0", ini_);
  }
  switches.events_enabled = value != 0;
}

void EventSounds::ReadPCSoundsEnabled(SoundSwitches& switches) {
  int value = ReadIniInt(kSound, "PCSoundsEnabled", ini_);
  // Same range as EventsEnabled, but a value below it turns the speaker on: -5 becomes -1.
  if (value < -1) {
    value = -1;
    WriteIniString(kSound, "PCSoundsEnabled", "-1", ini_);
  }
  switches.pc_sounds_enabled = value != 0;
}

// Has to run after ReadPCSoundsEnabled, which would otherwise overwrite the speaker switch that
// option 2 and the default case force on.
CardReadingChoice EventSounds::ApplySoundOption(SoundSwitches& switches) {
  const int option = ReadIniInt(kSound, "Option", ini_);
  switch (option) {
    case 1:
      // ClickNone is a toggle, so calling it with None already ticked would take the tick away.
      if (!switches.none_checked) ClickNone(switches);
      return CardReadingChoice::kUnchanged;
    case 2:
      switches.option = 2;
      switches.pc_sounds_enabled = true;
      return CardReadingChoice::kUnchanged;
    case 3:
      switches.option = 3;
      return CardReadingChoice::kMonologue;
    case 4:
      switches.option = 4;
      return CardReadingChoice::kWaveFiles;
    default:
      switches.option = 2;
      switches.pc_sounds_enabled = true;
      WriteIniString(kSound, "Option", "2", ini_);
      return CardReadingChoice::kUnchanged;
  }
}

bool EventSounds::ClickNone(SoundSwitches& switches) {
  if (switches.pc_sounds_enabled && speaker_.close) speaker_.close();
  switches.none_checked = !switches.none_checked;
  // Unticking always goes to option 2; an earlier choice of 3 or 4 is not brought back.
  switches.option = switches.none_checked ? 1 : 2;
  return switches.none_checked;
}

}  // namespace tarvolin
