// The multimedia calls the game makes: MCI command strings, sndPlaySound and the device counts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tarvolin {

// The few MCI error codes the calls give.
inline constexpr uint32_t MCIERR_UNRECOGNIZED_COMMAND = 261;
inline constexpr uint32_t MCIERR_INVALID_DEVICE_NAME = 263;  // "stop" of a file not playing
inline constexpr uint32_t MCIERR_MISSING_PARAMETER = 273;    // "Play " with no file
inline constexpr uint32_t MCIERR_FILE_NOT_FOUND = 275;
inline constexpr uint32_t MCIERR_INVALID_FILE = 296;    // not a MIDI file
inline constexpr uint32_t MCIERR_HARDWARE = 262;        // no MIDI device
inline constexpr uint32_t MCIERR_SEQ_PORT_INUSE = 337;  // another file is playing

// sndPlaySound's flags.
inline constexpr unsigned SND_SYNC = 0;     // return when the sound has ended
inline constexpr unsigned SND_ASYNC = 1;    // return at once
inline constexpr unsigned SND_NOSTOP = 16;  // refuse (false) while another sound plays

class Multimedia {
 public:
  virtual ~Multimedia() = default;
  // "Play " + path starts a MIDI file on the one MIDI port; "stop " + path stops it. The verb's
  // letter case does not matter; everything after its blank is the path. 0 on success.
  virtual uint32_t mciSendString(const std::string& command) = 0;
  // True while the MIDI port plays a file.
  virtual bool MidiPlaying() = 0;
  // True while the MIDI port plays a file or the file's last notes still ring out.
  virtual bool MidiSounding() { return MidiPlaying(); }
  // Whether a MIDI sound may be needed from now on (MIDI event sounds switched on, the play
  // list or a test opened): what MIDI playing needs loads in the background and stays, or is
  // given back once nothing sounds. A file played when none is expected is still heard.
  virtual void KeepMidiReady(bool keep) { (void)keep; }
  // What MIDI playing needs is loaded now (for measurements and tests).
  virtual bool MidiLoaded() { return true; }
  // Plays a WAV file; a file that cannot be played gives a short default sound and false.
  virtual bool sndPlaySound(const std::string& path, unsigned flags) = 0;
  virtual int MidiOutGetNumDevs() = 0;
  virtual int WaveOutGetNumDevs() = 0;
};

// The calls over the program's audio engine and FluidSynth.
Multimedia& SystemMultimedia();

// SystemMultimedia().KeepMidiReady(keep): the SoundFont loads in the background and stays, or
// is given back once no MIDI file sounds.
void KeepMidiReady(bool keep);
// Starts loading and waits at most `limit` for SystemMultimedia()'s SoundFont; true once it has
// loaded. For offline renderings, which must not render a file's time away before it begins.
bool WaitUntilMidiLoaded(std::chrono::milliseconds limit);

// The file a sound call opens for `path`: a bare file name is looked for in the program folder
// (and the folders of the shipped sounds), then in the current folder; anything else, or a
// name found nowhere, is used as it is.
std::string FindSoundFile(const std::string& path);

}  // namespace tarvolin
