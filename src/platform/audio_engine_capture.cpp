/*
 * Turns the mixer's float samples into 16-bit PCM behind a 44-byte WAV header. Once the file
 * opens, a header for zero frames goes in; each Append then adds samples at the end, raises
 * frames_ and has WriteHeader rewrite the sizes from it. Without an open file, Append does
 * nothing.
 */
#include "platform/audio_engine_capture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin {
namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

WavCapture::WavCapture(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_) WriteHeader();
}

WavCapture::~WavCapture() {
  if (file_) std::fclose(file_);
}

void WavCapture::WriteHeader() {
  // Capped so that 36 + data_bytes still fits its 32-bit field: 22050 frames give 88200 data bytes
  // and a RIFF size of 88236.
  const uint32_t data_bytes =
      static_cast<uint32_t>(std::min<uint64_t>(frames_ * kMixChannels * 2, 0xFFFFFFFFu - 36));
  std::vector<uint8_t> h;
  h.insert(h.end(), {'R', 'I', 'F', 'F'});
  PutLe(h, 36 + data_bytes, 4);
  h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(h, 16, 4);
  PutLe(h, 1, 2);  // PCM
  PutLe(h, kMixChannels, 2);
  PutLe(h, kMixRate, 4);
  PutLe(h, kMixRate * kMixChannels * 2, 4);
  PutLe(h, kMixChannels * 2, 2);
  PutLe(h, 16, 2);
  h.insert(h.end(), {'d', 'a', 't', 'a'});
  PutLe(h, data_bytes, 4);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h.data(), 1, h.size(), file_);
  // Back to the end, or the next block would overwrite the first samples.
  std::fseek(file_, 0, SEEK_END);
}

void WavCapture::Append(const float* samples, int frames) {
  if (!file_ || frames <= 0) return;
  int16_t block[1024];
  const int total = frames * kMixChannels;
  for (int done = 0; done < total;) {
    const int n = std::min(total - done, 1024);
    for (int i = 0; i < n; ++i) {
      const float s = std::clamp(samples[done + i], -1.0f, 1.0f);
      block[i] = static_cast<int16_t>(std::lrint(s * 32767.0f));
    }
    std::fwrite(block, sizeof(int16_t), n, file_);
    done += n;
  }
  frames_ += frames;
  WriteHeader();
  std::fflush(file_);
}

}  // namespace tarvolin
