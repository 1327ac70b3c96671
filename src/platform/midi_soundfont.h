// Which General MIDI SoundFont the MIDI voice loads.
#pragma once

#include <string>

namespace tarvolin {

// The file named by the environment variable TARVOLIN_SOUNDFONT when it is set and exists;
// else the first of default-GM.sf2, FluidR3_GM.sf2, TimGM6mb.sf2 (then any *.sf2) found in
// /usr/share/sounds/sf2 or /usr/share/soundfonts. "" when there is none.
std::string FindSoundFont();

}  // namespace tarvolin
