// A mixer voice that plays Standard MIDI Files with FluidSynth and a General MIDI SoundFont.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

class MidiVoice : public AudioVoice {
 public:
  // Starts loading `soundfont` on a thread of its own, so that start-up does not wait for it.
  explicit MidiVoice(std::string soundfont);
  ~MidiVoice() override;
  MidiVoice(const MidiVoice&) = delete;
  MidiVoice& operator=(const MidiVoice&) = delete;

  // Waits at most `limit` for the SoundFont; true when it has loaded.
  bool WaitLoaded(std::chrono::milliseconds limit);

  // Plays a Standard MIDI File (its bytes) from the beginning, ending what played before.
  // False when the SoundFont has not loaded or the synthesiser refuses the file.
  bool Start(std::string_view smf);
  void Stop();
  // True while the file's events are still being played.
  bool Playing();

  // Renders the synthesiser; the file advances only as it is rendered.
  void MixInto(float* out, int frames) override;
  // No file is playing and no note is still ringing out, as of the last block rendered.
  // Whoever Starts a file wakes the engine afterwards.
  bool Silent() const override { return silent_.load(); }

 private:
  struct Fluid;
  void Load(std::string soundfont);
  void DropPlayerLocked();

  std::mutex mutex_;  // guards fluid_; the mixer only tries it, so it never waits on a load
  std::condition_variable loaded_cv_;
  bool load_done_ = false;
  Fluid* fluid_ = nullptr;
  std::vector<float> scratch_;
  std::atomic<bool> silent_{true};
  std::thread loader_;
};

}  // namespace tarvolin
