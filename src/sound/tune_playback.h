// Playing what an event or a Test button names: a tune entry, a music file, or "<None>".
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound/music_player.h"
#include "sound/tune_library.h"

namespace tarvolin {

inline constexpr char kSilentAssignment[] = "<None>";
inline constexpr char kSpeakerSoundsSection[] = "PC Speaker Sounds";

// Plays a tune entry ("12   Boogie", or a bare "12"): LoadTune with its number, then
// TuneString. A tune number that does not exist replays TuneString as it is. Text that is no
// number plays nothing. True when a play was started.
bool PlayTuneEntry(MusicPlayer& player, const std::string& entry, const RandomSource& uniform = {});

// The music string of a music file: all its lines in order, joined with nothing between them.
// Nothing when the file cannot be read, is not 8-bit text (it holds NUL bytes, as UTF-16 does)
// or is too large to be a music string.
std::optional<std::string> ReadMusicFile(const std::string& path);

// Plays a music file; true when a play was started.
bool PlayMusicFile(MusicPlayer& player, const std::string& path);

// Plays the speaker assignment of an event: an existing file as a music file (whatever its
// kind), "<None>" as nothing, anything else as a tune entry. True when a play was started.
bool PlaySpeakerAssignment(MusicPlayer& player, const std::string& value,
                           const RandomSource& uniform = {});

// The speaker tunes of the events when the settings file names none, in this order.
const std::vector<std::pair<std::string, std::string>>& SpeakerSoundDefaults();

// Writes the default of every event whose value reads empty in the settings file; values that
// are set (also "<None>") stay.
void WriteSpeakerSoundDefaults(const std::string& ini_path);

}  // namespace tarvolin
