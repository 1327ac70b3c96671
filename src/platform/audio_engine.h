// The one audio output of the program: the device (SDL2, or none) and the mixer of its voices.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {

class WavCapture;

class AudioEngine {
 public:
  // The one engine; opening the device never blocks start-up (it happens on a thread of its own).
  static AudioEngine& Instance();

  // An output device is open (WaveOutGetNumDevs() == 1). The first call may wait, briefly and
  // boundedly, for the open attempt to finish.
  bool HasDevice() const;

  // Mixed from now on (thread-safe). A voice that has finished stays silent until removed.
  void AddVoice(std::shared_ptr<AudioVoice> voice);
  void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);

  // Capture: when TARVOLIN_CAPTURE=/path/file.wav is set (or StartCapture is called) everything
  // the mixer plays is also written to that WAV file (44.1 kHz stereo 16-bit). The file is a
  // valid WAV file at every moment, so a capture cut short by a crash can still be read.
  bool StartCapture(const std::string& wav_path);
  void StopCapture();

  // For tests and offline rendering: mixes `frames` frames right now on the caller's thread (into
  // the capture, if on) whether or not a device is open, and returns them.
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
  AudioEngine();
  void OpenDevice();
  void RunNullDevice();
  void Mix(float* out, int frames);
  void DeviceCallback(uint8_t* stream, int bytes);

  enum class DeviceState { kOpening, kOpen, kNone };

  mutable std::mutex state_mutex_;
  mutable std::condition_variable state_changed_;
  DeviceState state_ = DeviceState::kOpening;
  uint32_t device_ = 0;
  int buffer_frames_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> offline_{false};
  std::thread opener_;
  std::thread null_device_;

  std::mutex voices_mutex_;
  std::vector<std::shared_ptr<AudioVoice>> voices_;

  std::mutex capture_mutex_;
  std::unique_ptr<WavCapture> capture_;
};

}  // namespace tarvolin
