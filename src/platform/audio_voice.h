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
};

}  // namespace tarvolin
