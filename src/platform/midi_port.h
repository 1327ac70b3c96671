// The one MIDI port of the MCI command strings: "Play " + path and "stop " + path.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/mci_mixer.h"
#include "platform/midi_voice.h"

namespace tarvolin {

class MidiPort {
 public:
  // Starts loading `soundfont` at once; the voice joins `mixer` when it is first needed.
  MidiPort(MciMixer& mixer, std::string soundfont);
  ~MidiPort();

  // 0 on success, else an MCIERR_ code: a second "Play" while a file plays is refused with
  // MCIERR_SEQ_PORT_INUSE; a file that cannot be read or is no MIDI file plays nothing.
  uint32_t SendString(const std::string& command);
  bool Playing();
  // 1 when the SoundFont loaded and an output device is open (waiting a bounded time for the
  // SoundFont the first time), else 0.
  int NumDevs();

 private:
  bool Ready();

  MciMixer& mixer_;
  std::shared_ptr<MidiVoice> voice_;
  std::mutex mutex_;
  bool in_mixer_ = false;
  std::string playing_path_;
};

}  // namespace tarvolin
