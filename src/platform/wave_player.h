// sndPlaySound over the mixer: one WAV sound at a time.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/mci_mixer.h"
#include "platform/wave_voice.h"

namespace tarvolin {

class WavePlayer {
 public:
  explicit WavePlayer(MciMixer& mixer) : mixer_(mixer) {}
  ~WavePlayer();

  // A new sound ends the one playing unless SND_NOSTOP is given, which refuses it (false)
  // instead. A file that cannot be played sounds the default beep and gives false. Without an
  // output device nothing plays and the result is false. SND_SYNC returns when the sound has
  // ended (at most its length and a second); with instant waits it ends the sound and returns.
  bool Play(const std::string& path, unsigned flags);
  bool Playing();
  void Stop();
  int NumDevs() const { return mixer_.HasDevice() ? 1 : 0; }

 private:
  void StopLocked();

  MciMixer& mixer_;
  std::mutex mutex_;
  std::shared_ptr<WaveVoice> current_;
};

}  // namespace tarvolin
