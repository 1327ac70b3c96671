// A recording stand-in for the multimedia calls, with one MIDI port that stays busy until told.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/mci.h"

namespace tarvolin::test {

class FakeMultimedia : public Multimedia {
 public:
  int midi_devices = 1;
  int wave_devices = 1;
  std::set<std::string> unplayable;  // paths whose "Play" fails with a non-337 error
  std::vector<std::string> commands;
  std::vector<std::pair<std::string, unsigned>> waves;
  bool busy = false;
  std::string current;

  uint32_t mciSendString(const std::string& command) override {
    commands.push_back(command);
    const std::string verb = command.substr(0, 5);
    const std::string path = command.size() > 5 ? command.substr(5) : "";
    if (verb == "Play " || verb == "play ") {
      if (busy) return MCIERR_SEQ_PORT_INUSE;
      if (path.empty()) return MCIERR_MISSING_PARAMETER;
      if (unplayable.count(path) != 0) return MCIERR_FILE_NOT_FOUND;
      busy = true;
      current = path;
      return 0;
    }
    if (verb == "stop ") {
      if (!busy || path != current) return MCIERR_INVALID_DEVICE_NAME;
      busy = false;
      return 0;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
  }
  bool MidiPlaying() override { return busy; }
  bool sndPlaySound(const std::string& path, unsigned flags) override {
    waves.emplace_back(path, flags);
    return unplayable.count(path) == 0;
  }
  int MidiOutGetNumDevs() override { return midi_devices; }
  int WaveOutGetNumDevs() override { return wave_devices; }

  // The playing file comes to its end.
  void FinishFile() { busy = false; }
};

}  // namespace tarvolin::test
