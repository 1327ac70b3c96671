/*
 * Turns the two command strings into calls on one MidiVoice and remembers the path of the file
 * started last. A play command passes through path lookup, the device check, the busy check,
 * reading and validation before the voice starts; the path is stored only after that succeeds. The
 * port's mutex makes each command one step for other threads asking about its state.
 */
#include "platform/midi_port.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/mci.h"
#include "platform/midi_file.h"

namespace tarvolin {
namespace {

bool VerbIs(const std::string& command, const std::string& verb) {
  if (command.size() < verb.size() + 1 || command[verb.size()] != ' ') return false;
  return std::equal(verb.begin(), verb.end(), command.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

MidiPort::MidiPort(MciMixer& mixer, std::string soundfont)
    : mixer_(mixer), voice_(std::make_shared<MidiVoice>(std::move(soundfont))) {
  // A file that waited for the SoundFont starts on the loading thread: the mixer may be resting.
  voice_->SetOnStarted([&mixer] { mixer.Wake(); });
  voice_->SetKeepLoaded(false);
}

MidiPort::~MidiPort() {
  voice_->Stop();
  // The mixer shares ownership of the voice, so it has to be taken out here or it would stay there
  // after the port is gone.
  if (in_mixer_) mixer_.RemoveVoice(voice_);
}

bool MidiPort::Ready() {
  if (!mixer_.HasDevice() || voice_->Failed()) return false;
  if (!in_mixer_) {
    mixer_.AddVoice(voice_);
    in_mixer_ = true;
  }
  return true;
}

int MidiPort::NumDevs() {
  std::lock_guard lock(mutex_);
  return mixer_.HasDevice() && !voice_->Failed() ? 1 : 0;
}

void MidiPort::KeepReady(bool keep) {
  voice_->SetKeepLoaded(keep);
  if (keep && mixer_.HasDevice()) voice_->Load();
}

bool MidiPort::Loaded() { return voice_->Loaded(); }

bool MidiPort::WaitReady(std::chrono::milliseconds limit) { return voice_->WaitLoaded(limit); }

bool MidiPort::Sounding() {
  std::lock_guard lock(mutex_);
  // A stop empties the path at once, but the voice reports silence only after further blocks are
  // rendered; the second half covers that time.
  return (!playing_path_.empty() && voice_->Playing()) || (in_mixer_ && !voice_->Silent());
}

bool MidiPort::Playing() {
  std::lock_guard lock(mutex_);
  return !playing_path_.empty() && voice_->Playing();
}

uint32_t MidiPort::SendString(const std::string& command) {
  std::lock_guard lock(mutex_);
  const bool play = VerbIs(command, "play");
  if (!play && !VerbIs(command, "stop")) {
    return command.empty() ? MCIERR_MISSING_PARAMETER : MCIERR_UNRECOGNIZED_COMMAND;
  }
  // Both verbs have four letters, so the path begins at index 5. Stop resolves it just as play
  // did, so a bare name still equals the stored path.
  const std::string path = FindSoundFile(command.substr(5));
  if (!play) {
    // The path stays stored when a file ends by itself, so a later stop of that file still
    // succeeds.
    if (playing_path_.empty() || path != playing_path_) return MCIERR_INVALID_DEVICE_NAME;
    voice_->Stop();
    playing_path_.clear();
    return 0;
  }
  if (path.empty()) return MCIERR_MISSING_PARAMETER;
  if (!Ready()) return MCIERR_HARDWARE;
  if (!playing_path_.empty() && voice_->Playing()) return MCIERR_SEQ_PORT_INUSE;
  // The earlier file is over; forgetting it now keeps a failure below from leaving it named as
  // current.
  playing_path_.clear();
  std::string bytes;
  if (!ReadMidiFile(path, &bytes)) return MCIERR_FILE_NOT_FOUND;
  const std::string_view smf = StandardMidiData(bytes);
  if (smf.empty() || !voice_->Start(smf)) return MCIERR_INVALID_FILE;
  mixer_.Wake();
  playing_path_ = path;
  return 0;
}

}  // namespace tarvolin
