// The mixer as the multimedia calls see it: whether a device is open, and voices to add.
#pragma once

#include <memory>

#include "platform/audio_voice.h"

namespace tarvolin {

class MciMixer {
 public:
  virtual ~MciMixer() = default;
  virtual bool HasDevice() const = 0;
  virtual void AddVoice(std::shared_ptr<AudioVoice> voice) = 0;
  virtual void RemoveVoice(const std::shared_ptr<AudioVoice>& voice) = 0;
  // Called after a voice already in the mixer was made to sound again.
  virtual void Wake() {}
};

// The program's audio engine.
MciMixer& EngineMixer();

}  // namespace tarvolin
