// The one MIDI port of the MCI command strings: "Play " + path and "stop " + path.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/mci_mixer.h"
#include "platform/midi_voice.h"

namespace tarvolin {

class MidiPort {
 public:
  // The voice joins `mixer` when it is first needed; `soundfont` loads when KeepReady(true) is
  // called or a file is played.
  MidiPort(MciMixer& mixer, std::string soundfont);
  ~MidiPort();

  // 0 on success, else an MCIERR_ code: a second "Play" while a file plays is refused with
  // MCIERR_SEQ_PORT_INUSE; a file that cannot be read or is no MIDI file plays nothing. A file
  // played before the SoundFont has loaded starts as soon as it has; the call never waits.
  uint32_t SendString(const std::string& command);
  // A file is playing (or waits for the SoundFont to start).
  bool Playing();
  // A file is playing or its last notes still ring out.
  bool Sounding();
  // 1 when an output device is open and there is a SoundFont that has not failed to load (the
  // answer never waits for the load), else 0.
  int NumDevs();
  // A MIDI sound may be needed from now on: the SoundFont starts loading in the background and
  // stays loaded. Not needed: it is given back once no file sounds (a file played later loads
  // it again). At first it is not needed.
  void KeepReady(bool keep);
  // The SoundFont is loaded now (for tests and measurements).
  bool Loaded();
  // Waits at most `limit` for the SoundFont; true once it has loaded. For tests and offline
  // renderings, which must not render the file's time away before it has begun.
  bool WaitReady(std::chrono::milliseconds limit);

 private:
  bool Ready();

  MciMixer& mixer_;
  std::shared_ptr<MidiVoice> voice_;
  std::mutex mutex_;
  bool in_mixer_ = false;
  std::string playing_path_;
};

}  // namespace tarvolin
