/*
 * Stands in for the speaker by appending each driver call, with its arguments in declaration
 * order, to one log and then answering with success or a scripted result. Nothing is checked or
 * played, so a call made before OpenSound or with an odd voice number is logged like any other.
 * The query methods read that log in call order without changing it, and it keeps growing until
 * Clear.
 */
#include "platform/speaker_recording_driver.h"

namespace tarvolin {

int RecordingVoiceQueueDriver::OpenSound() {
  calls_.push_back({"OpenSound", {}});
  return 1;
}

void RecordingVoiceQueueDriver::CloseSound() { calls_.push_back({"CloseSound", {}}); }

// The size is logged before it is answered, so refused sizes show up in the log too.
int RecordingVoiceQueueDriver::SetVoiceQueueSize(int voice, int16_t bytes) {
  calls_.push_back({"SetVoiceQueueSize", {voice, bytes}});
  return queue_size_result ? queue_size_result(bytes) : kSoundOk;
}

int RecordingVoiceQueueDriver::SetVoiceAccent(int voice, int16_t tempo, int16_t volume,
                                              int16_t mode, int16_t pitch) {
  calls_.push_back({"SetVoiceAccent", {voice, tempo, volume, mode, pitch}});
  return kSoundOk;
}

int RecordingVoiceQueueDriver::SetVoiceNote(int voice, int16_t note, int16_t length, int16_t dots) {
  calls_.push_back({"SetVoiceNote", {voice, note, length, dots}});
  return kSoundOk;
}

int RecordingVoiceQueueDriver::SetVoiceSound(int voice, int32_t frequency, int16_t duration) {
  calls_.push_back({"SetVoiceSound", {voice, frequency, duration}});
  return kSoundOk;
}

int RecordingVoiceQueueDriver::StartSound() {
  calls_.push_back({"StartSound", {}});
  return kSoundOk;
}

int RecordingVoiceQueueDriver::WaitSoundState(int16_t state) {
  calls_.push_back({"WaitSoundState", {state}});
  // The empty check must come first, since front() on an empty deque is undefined.
  if (wait_results.empty()) return kSoundOk;
  const int r = wait_results.front();
  wait_results.pop_front();
  return r;
}

std::string RecordingVoiceQueueDriver::Names() const {
  std::string out;
  for (const auto& c : calls_) {
    if (!out.empty()) out += ' ';
    out += c.name;
  }
  return out;
}

std::vector<RecordingVoiceQueueDriver::Tone> RecordingVoiceQueueDriver::Tones() const {
  std::vector<Tone> out;
  // Argument 0 is the voice, 1 the 16.16 frequency and 2 the duration. The integer division drops
  // the fraction: 28835840 / 65536 gives 440.
  for (const auto& c : calls_)
    if (c.name == "SetVoiceSound") out.push_back({c.args[1] / 65536, c.args[2]});
  return out;
}

std::vector<RecordingVoiceQueueDriver::Call> RecordingVoiceQueueDriver::CallsOf(
    const std::string& name) const {
  std::vector<Call> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

}  // namespace tarvolin
