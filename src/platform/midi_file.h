// Recognising a Standard MIDI File before it is handed to the synthesiser.
#pragma once

#include <string>
#include <string_view>

namespace tarvolin {

// The Standard MIDI File inside `bytes`: the bytes themselves, or the data chunk of a RIFF
// "RMID" file. "" when they hold no header chunk with a sane format and at least one track.
std::string_view StandardMidiData(std::string_view bytes);

// Reads `path` (at most 16 MB) into `bytes`; false when it cannot be read.
bool ReadMidiFile(const std::string& path, std::string* bytes);

}  // namespace tarvolin
