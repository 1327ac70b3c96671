/*
 * Routes multimedia calls to one MIDI port and one wave player, both built on EngineMixer().
 * SystemMultimedia and the MIDI helpers share the single object that Calls creates on first use.
 * FindSoundFile needs none of this and only resolves file names.
 */
#include "platform/mci.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/midi_port.h"
#include "platform/midi_soundfont.h"
#include "platform/program_folder.h"
#include "platform/wave_player.h"

namespace tarvolin {
namespace {

class SystemCalls : public Multimedia {
 public:
  SystemCalls() : midi_(EngineMixer(), FindSoundFont()), wave_(EngineMixer()) {}
  uint32_t mciSendString(const std::string& command) override { return midi_.SendString(command); }
  bool MidiPlaying() override { return midi_.Playing(); }
  bool MidiSounding() override { return midi_.Sounding(); }
  void KeepMidiReady(bool keep) override { midi_.KeepReady(keep); }
  bool MidiLoaded() override { return midi_.Loaded(); }
  bool WaitMidiReady(std::chrono::milliseconds limit) { return midi_.WaitReady(limit); }
  bool sndPlaySound(const std::string& path, unsigned flags) override {
    return wave_.Play(path, flags);
  }
  int MidiOutGetNumDevs() override { return midi_.NumDevs(); }
  int WaveOutGetNumDevs() override { return wave_.NumDevs(); }

 private:
  MidiPort midi_;
  WavePlayer wave_;
};

// Returns the concrete type so that WaitUntilMidiLoaded can reach WaitMidiReady, which is not
// marked override.
SystemCalls& Calls() {
  // Never destroyed: the mixer's thread may still be rendering the voices at exit.
  static SystemCalls* calls = new SystemCalls;
  return *calls;
}

}  // namespace

Multimedia& SystemMultimedia() { return Calls(); }

bool WaitUntilMidiLoaded(std::chrono::milliseconds limit) { return Calls().WaitMidiReady(limit); }

void KeepMidiReady(bool keep) { SystemMultimedia().KeepMidiReady(keep); }

std::string FindSoundFile(const std::string& path) {
  // Only a bare name is searched for, among the shipped files first and then in the current
  // folder.
  if (path.empty() || path.find('/') != std::string::npos) return path;
  if (auto shipped = FindShippedFile(path)) return *shipped;
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string();
  if (!ec) {
    if (auto found = FindInFolder(here, path)) return *found;
  }
  // Nothing found: the name comes back unchanged, so a returned path need not exist.
  return path;
}

}  // namespace tarvolin
