// A WAV file that the mixer's output is appended to while the capture switch is on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tarvolin {

// Writes 16-bit PCM at the mixer's rate and channel count. The header is brought up to date
// after every block, so the file on disk is always a complete WAV file.
class WavCapture {
 public:
  // Nothing is open (IsOpen false) when the file cannot be created.
  explicit WavCapture(const std::string& path);
  ~WavCapture();
  WavCapture(const WavCapture&) = delete;
  WavCapture& operator=(const WavCapture&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // Appends `frames` interleaved float frames, clipped to -1..1.
  void Append(const float* samples, int frames);
  uint64_t FramesWritten() const { return frames_; }

 private:
  void WriteHeader();
  std::FILE* file_ = nullptr;
  uint64_t frames_ = 0;
};

}  // namespace tarvolin
