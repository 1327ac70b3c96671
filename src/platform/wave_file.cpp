/*
 * Decodes RIFF/WAVE bytes into float samples and, as a separate step, resamples them into
 * interleaved mixer frames. DecodeWave walks the chunks in file order, keeping the format until
 * the data chunk, which ends the walk. It writes to the output only on reaching valid data, so a
 * failed decode leaves the caller's WaveData untouched. LoadWaveFile puts a size-limited read in
 * front of it.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_voice.h"
#include "platform/bounded_file.h"

namespace tarvolin {
namespace {

constexpr std::size_t kMaxWaveFileBytes = 256u << 20;

// Each byte goes through uint8_t first, since a signed char above 0x7F would otherwise spread its
// sign over the higher bytes. The caller must make sure that four bytes exist at this offset.
uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

bool Fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace

bool DecodeWave(std::string_view bytes, WaveData* out, std::string* error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return Fail(error, "not a RIFF/WAVE file");
  }
  bool have_format = false;
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap; a chunk
    // claiming too much is cut to what is there.
    const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
    if (id == "fmt ") {
      // The fields read below end at byte 16, the bit depth being the last two.
      if (available < 16) return Fail(error, "format chunk too short");
      uint16_t tag = Le16(bytes, body);
      channels = Le16(bytes, body + 2);
      rate = Le32(bytes, body + 4);
      bits = Le16(bytes, body + 14);
      // WAVE_FORMAT_EXTENSIBLE carries the real format in the first two bytes of its GUID.
      if (tag == 0xFFFE && available >= 26) tag = Le16(bytes, body + 24);
      if (tag != 1) return Fail(error, "not PCM");
      if (channels < 1 || channels > 2) return Fail(error, "only mono and stereo are played");
      if (bits != 8 && bits != 16) return Fail(error, "only 8- and 16-bit samples are played");
      if (rate < 1000 || rate > 384000) return Fail(error, "sample rate out of range");
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return Fail(error, "data before format");
      const std::size_t frame_bytes = static_cast<std::size_t>(channels) * (bits / 8);
      // Only whole frames count: 7 bytes of 16-bit stereo give 7 / 4 = 1 frame, so 2 samples, and
      // the last 3 bytes are ignored.
      const std::size_t count = available / frame_bytes * channels;
      out->rate = static_cast<int>(rate);
      out->channels = channels;
      out->samples.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        if (bits == 8) {
          // 8-bit samples are unsigned with silence at 128, so 0 becomes -1.0 and 255 becomes 127
          // / 128.
          out->samples[i] = (static_cast<uint8_t>(bytes[body + i]) - 128) / 128.0f;
        } else {
          // The cast to int16_t restores the sign: 0x8000 becomes -32768 and so -1.0.
          out->samples[i] = static_cast<int16_t>(Le16(bytes, body + 2 * i)) / 32768.0f;
        }
      }
      return true;
    }
    // Chunks are padded to an even length.
    const std::size_t next = body + static_cast<std::size_t>(size) + (size & 1u);
    // next can fall to at or below only if the sum wraps in size_t, and stopping here prevents an
    // endless loop.
    if (next <= at) break;
    at = next;
  }
  return Fail(error, have_format ? "no data chunk" : "no format chunk");
}

bool LoadWaveFile(const std::string& path, WaveData* out, std::string* error) {
  // A pipe or a device named as a sound must not hang the program or fill its memory.
  std::string bytes, reason;
  if (ReadBoundedFile(path, kMaxWaveFileBytes, &bytes, &reason) != BoundedRead::kOk) {
    return Fail(error, reason.find("too large") != std::string::npos ? "file too large"
                                                                     : "cannot open the file");
  }
  return DecodeWave(bytes, out, error);
}

std::vector<float> ToMixFormat(const WaveData& wave) {
  const int frames = wave.frames();
  std::vector<float> mixed;
  if (frames == 0 || wave.rate <= 0) return mixed;
  // Source frames per output frame: at half the mixer's rate step is 0.5, so 100 frames become
  // 200, and output frame 1 lies midway between source frames 0 and 1.
  const double step = static_cast<double>(wave.rate) / kMixRate;
  const auto out_frames = static_cast<std::size_t>(std::ceil(frames / step));
  mixed.resize(out_frames * kMixChannels);
  auto sample = [&](int frame, int channel) {
    // For mono the index is held at 0, which gives both sides the same sample.
    return wave.samples[static_cast<std::size_t>(frame) * wave.channels +
                        std::min(channel, wave.channels - 1)];
  };
  for (std::size_t i = 0; i < out_frames; ++i) {
    const double pos = static_cast<double>(i) * step;
    const int a = std::min(static_cast<int>(pos), frames - 1);
    // Past the last frame there is nothing to blend towards, so that frame is used for both ends.
    const int b = std::min(a + 1, frames - 1);
    const auto t = static_cast<float>(pos - a);
    for (int c = 0; c < kMixChannels; ++c) {
      mixed[i * kMixChannels + c] = sample(a, c) + (sample(b, c) - sample(a, c)) * t;
    }
  }
  return mixed;
}

}  // namespace tarvolin
