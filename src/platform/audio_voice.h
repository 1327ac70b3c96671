// One source of sound in the audio engine's mixer.
#pragma once

namespace tarvolin {

// The mixer's fixed output format: interleaved stereo float samples at this rate.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

// A voice adds its sound into the mix. MixInto runs on the audio device's thread: it must
// not block, allocate without bound or call back into the game.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  // Adds the next `frames` frames (kMixChannels floats each, nominally -1..1) into `out`.
  virtual void MixInto(float* out, int frames) = 0;
  // True when the voice adds nothing now and will add nothing until whoever starts it again
  // calls AudioEngine::Wake(). The engine stops mixing once every voice has been silent for a
  // while, so a voice that cannot tell must keep the default. Asked on the device's thread
  // after every block: it must be cheap and must not block.
  virtual bool Silent() const { return false; }
};

}  // namespace tarvolin
