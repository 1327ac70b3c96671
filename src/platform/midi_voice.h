// A mixer voice that plays Standard MIDI Files with FluidSynth and a General MIDI SoundFont.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

// The SoundFont is large (the richer General MIDI set holds 148 MB of samples), so it is loaded
// only once a MIDI sound may be needed, on a thread of its own: neither start-up nor the game
// waits for it.
class MidiVoice : public AudioVoice {
 public:
  explicit MidiVoice(std::string soundfont);
  ~MidiVoice() override;
  MidiVoice(const MidiVoice&) = delete;
  MidiVoice& operator=(const MidiVoice&) = delete;

  // Starts loading the SoundFont in the background; nothing while it is loaded or loading.
  void Load();
  // Kept (the default), the SoundFont stays loaded once it has been. Not kept, it is given back
  // as soon as no file plays and nothing rings (it is loaded again when next needed).
  void SetKeepLoaded(bool keep);
  // The SoundFont is loaded now (for tests).
  bool Loaded();
  // Loads, then waits at most `limit` for the SoundFont; true when it has loaded.
  bool WaitLoaded(std::chrono::milliseconds limit);
  // The SoundFont is known not to load (there is none, or it failed).
  bool Failed();

  // Plays a Standard MIDI File (its bytes) from the beginning, ending what played before. Until
  // the SoundFont has loaded the file waits and starts the moment it has (`on_started` is then
  // called, on the loading thread). False when the SoundFont failed or the synthesiser refuses
  // the file.
  bool Start(std::string_view smf);
  void SetOnStarted(std::function<void()> on_started);
  void Stop();
  // True while the file's events are still being played (or the file waits for the SoundFont).
  bool Playing();

  // Renders the synthesiser; the file advances only as it is rendered.
  void MixInto(float* out, int frames) override;
  // No file is playing and no note is still ringing out, as of the last block rendered.
  // Whoever Starts a file wakes the engine afterwards.
  bool Silent() const override { return silent_.load(); }

 private:
  struct Fluid;
  void LoadNow();
  bool PlayingLocked();
  void FreeLocked();
  bool StartLocked(std::string_view smf);
  void DropPlayerLocked();

  const std::string soundfont_;
  std::mutex mutex_;  // guards everything below; the mixer only tries it, never waits on a load
  std::condition_variable loaded_cv_;
  std::condition_variable idle_cv_;  // the loading thread waits on it to give the font back
  bool keep_loaded_ = true;
  bool stopping_ = false;
  bool load_started_ = false;
  bool load_done_ = false;
  Fluid* fluid_ = nullptr;
  std::string pending_;  // a file said before the SoundFont had loaded
  std::function<void()> on_started_;
  std::vector<float> scratch_;
  std::atomic<bool> silent_{true};
  int64_t inaudible_frames_ = 0;  // since the file's end; the mixer's thread only
  std::thread loader_;
};

}  // namespace tarvolin
