// The one audio output of the program: the device (SDL2, or none) and the mixer of its voices.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

class WavCapture;

class AudioEngine {
 public:
  enum class Output {
    kSystemDevice,  // SDL2's output, or the null device when none opens
    kNullDevice,    // never an output: mixes at real-time speed and discards the result
  };

  // The engine stops mixing once every voice has been silent for this many frames (0.5 s):
  // an idle game then takes no processor time for sound.
  static constexpr int kRestAfterSilentFrames = kMixRate / 2;

  // The one engine (kSystemDevice); opening the device never blocks start-up (it happens on a
  // thread of its own).
  static AudioEngine& Instance();

  // An engine of its own, for tests of the device threads; the program uses Instance(). Only
  // Instance() follows TARVOLIN_CAPTURE. A kSystemDevice engine beside Instance() opens a second
  // SDL device; let Instance() finish opening first (HasDevice), SDL's set-up is not reentrant.
  explicit AudioEngine(Output output, int rest_after_silent_frames = kRestAfterSilentFrames);

  // An output device is open (WaveOutGetNumDevs() == 1). The first call may wait, briefly and
  // boundedly, for the open attempt to finish.
  bool HasDevice() const;
  // What HasDevice would answer, without waiting: nothing while the open attempt is still
  // under way (and HasDevice would still wait for it).
  std::optional<bool> DeviceIfKnown() const;

  // Mixed from now on (thread-safe). A voice that has finished stays silent until removed.
  // Adding a voice wakes the engine.
  void AddVoice(std::shared_ptr<AudioVoice> voice);
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);

  // Whoever makes a silent voice sound again calls this afterwards (thread-safe, cheap, never
  // blocks for long): a resting engine resumes mixing at once, and a running one does not
  // rest on the strength of silence it saw before the call.
  void Wake();
  // The engine has stopped mixing after silence (the device is paused or the null device
  // sleeps). For tests and measurements.
  bool Resting() const;

  // Capture: when TARVOLIN_CAPTURE=/path/file.wav is set (or StartCapture is called) everything
  // the mixer plays is also written to that WAV file (44.1 kHz stereo 16-bit). The file is a
  // valid WAV file at every moment, so a capture cut short by a crash can still be read. While
  // the engine rests nothing is mixed, so a capture holds the first half second of a silence
  // and then skips to the next sound.
  bool StartCapture(const std::string& wav_path);
  void StopCapture();

  // For tests and offline rendering: mixes `frames` frames right now on the caller's thread (into
  // the capture, if on) whether or not a device is open or the engine rests, and returns them.
  std::vector<float> RenderNow(int frames);

  // While on, the device plays silence and leaves the voices alone, so that RenderNow alone
  // advances them and an offline rendering gets every sample exactly once.
  void SetOfflineRendering(bool on);

  // Frames per device callback (0 without a device); a bound on the output latency.
  int DeviceBufferFrames() const;

  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

 private:
  AudioEngine(Output output, int rest_after_silent_frames, const char* capture_path);
  void OpenDevice();
  void RunNullDevice();
  void RunPauseControl();
  // Mixes every voice into `out`; true when every voice is silent afterwards.
  bool Mix(float* out, int frames);
  void DeviceCallback(uint8_t* stream, int bytes);
  // The device's thread counts silent frames; true once, when a rest is due.
  bool RestDue(uint64_t wakes_before_mix, bool silent, int frames);

  enum class DeviceState { kOpening, kOpen, kNone };

  mutable std::mutex state_mutex_;
  mutable std::condition_variable state_changed_;
  DeviceState state_ = DeviceState::kOpening;
  std::chrono::steady_clock::time_point opening_since_ = std::chrono::steady_clock::now();
  uint32_t device_ = 0;
  int buffer_frames_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> offline_{false};
  std::thread opener_;
  // The null device's mixing thread, or the one that pauses and resumes the SDL device (which
  // must not happen inside SDL's callback).
  std::thread pacer_;

  // Resting. Nobody holding rest_mutex_ waits for SDL's device lock, so the callback may take it.
  mutable std::mutex rest_mutex_;
  std::condition_variable rest_changed_;
  std::atomic<uint64_t> wakes_{0};  // raised under rest_mutex_
  bool resting_ = false;
  bool rest_requested_ = false;      // by the callback, for the pacer
  uint64_t rest_request_wakes_ = 0;  // wakes_ as the callback saw it before the silent block
  uint64_t rest_wakes_ = 0;          // wakes_ when the rest began
  const int64_t rest_after_silent_frames_;
  // Used only by the thread that mixes for the device.
  uint64_t seen_wakes_ = 0;
  int64_t silent_frames_ = 0;
  bool rest_asked_ = false;

  std::mutex voices_mutex_;
  std::vector<std::shared_ptr<AudioVoice>> voices_;

  std::mutex capture_mutex_;
  std::unique_ptr<WavCapture> capture_;
};

}  // namespace tarvolin
