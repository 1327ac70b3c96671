// A voice-queue driver that only records its calls, for tests and fuzzing.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/speaker_driver.h"

namespace tarvolin {

class RecordingVoiceQueueDriver : public VoiceQueueDriver {
 public:
  struct Call {
    std::string name;
    std::vector<int64_t> args;
    bool operator==(const Call&) const = default;
  };
  // A queued SetVoiceSound tone in whole hertz and duration units.
  struct Tone {
    int64_t hz;
    int64_t duration;
    bool operator==(const Tone&) const = default;
  };

  // What SetVoiceQueueSize answers for a size; accepts every size unless set.
  std::function<int(int16_t bytes)> queue_size_result;
  // Answers of WaitSoundState in turn; 0 once they run out.
  std::deque<int> wait_results;

  int OpenSound() override;
  void CloseSound() override;
  int SetVoiceQueueSize(int voice, int16_t bytes) override;
  int SetVoiceAccent(int voice, int16_t tempo, int16_t volume, int16_t mode,
                     int16_t pitch) override;
  int SetVoiceNote(int voice, int16_t note, int16_t length, int16_t dots) override;
  int SetVoiceSound(int voice, int32_t frequency, int16_t duration) override;
  int StartSound() override;
  int WaitSoundState(int16_t state) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The names of the calls in order, blank-separated ("CloseSound OpenSound ...").
  std::string Names() const;
  // The SetVoiceSound calls since the last Clear, frequency in whole hertz.
  std::vector<Tone> Tones() const;
  // The calls of one name.
  std::vector<Call> CallsOf(const std::string& name) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace tarvolin
