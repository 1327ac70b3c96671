/*
 * Turns a sound setting into a music string and passes it to the player. The tune path goes
 * through the shared TuneString, while the file path plays a string of its own and leaves
 * TuneString alone. The defaults at the end supply settings in the form that the tune path reads.
 */
#include "sound/tune_playback.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ini_file.h"

namespace tarvolin {
namespace {

// Far beyond any music string (the library's longest is under 500 characters); a larger file
// is not one, and reading it whole would only stall the game.
constexpr std::uintmax_t kLargestMusicFile = 1 << 20;

// With the error code passed in, a path that cannot be examined gives false instead of an
// exception.
bool IsExistingFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool PlayTuneEntry(MusicPlayer& player, const std::string& entry, const RandomSource& uniform) {
  std::optional<int16_t> number = TuneEntryNumber(entry);
  if (!number) return false;
  // The draw changes this local number only, so the same "0    Random Tune" entry draws again at
  // its next play.
  LoadTune(*number, uniform);
  player.PlayMusicString(TuneString());
  return true;
}

std::optional<std::string> ReadMusicFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before anything is read; a file of exactly 1 MiB still passes.
  if (ec || size > kLargestMusicFile) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  std::string music;
  for (char c : bytes) {
    if (c == '\0') return std::nullopt;
    // Dropping both characters treats all line ends alike: "cde\r\nfg" becomes "cdefg". An empty
    // file gives an empty string, which still counts as music.
    if (c != '\n' && c != '\r') music += c;
  }
  return music;
}

bool PlayMusicFile(MusicPlayer& player, const std::string& path) {
  const auto music = ReadMusicFile(path);
  if (!music) return false;
  player.PlayMusicString(*music);
  return true;
}

bool PlaySpeakerAssignment(MusicPlayer& player, const std::string& value,
                           const RandomSource& uniform) {
  // The file test comes first, so a file named like a tune entry wins. If that file cannot be
  // used, the result is false, with no second try as a tune.
  if (IsExistingFile(value)) return PlayMusicFile(player, value);
  if (value == kSilentAssignment) return false;
  return PlayTuneEntry(player, value, uniform);
}

const std::vector<std::pair<std::string, std::string>>& SpeakerSoundDefaults() {
  // The first text is the key in the settings file, the second a tune entry. Only the number
  // before the first blank selects the tune, so it must agree with the library's numbering.
  static const std::vector<std::pair<std::string, std::string>> defaults = {
      {"Five of a Kind", "5    Bach Brandenburg Concerto No. 3"},
      {"Flush", "1    1812 Overture"},
      {"Four Deuces", "10   Beethoven's Opus 13, 2nd movt."},
      {"Four of a Kind", "39   Greensleeves"},
      {"Full House", "45   Joy to the World"},
      {"Game Exit", "37   Ending"},
      {"Jacks or Better", "27   Effect 1"},
      {"Kings or Better", "32   Effect 6"},
      {"Royal Flush - Natural", "14   Camptown Races"},
      {"Royal Flush - Wild", "6    Bach Prelude No. 1"},
      {"Straight", "12   Boogie"},
      {"Straight Flush", "38   Fur Elise"},
      {"Three of a Kind", "31   Effect 5"},
      {"Two Pair", "29   Effect 3"},
      {"You Lose", "25   Descending"},
      {"You Win", "0    Random Tune"},
  };
  return defaults;
}

void WriteSpeakerSoundDefaults(const std::string& ini_path) {
  for (const auto& [event, entry] : SpeakerSoundDefaults())
    if (ReadIniString(kSpeakerSoundsSection, event, ini_path).empty())
      WriteIniString(kSpeakerSoundsSection, event, entry, ini_path);
}

}  // namespace tarvolin
