// Reading WAV files and bringing their samples to the mixer's format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

// PCM samples as found in a WAV file, widened to float (-1..1), interleaved by channel.
struct WaveData {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// Decodes a RIFF/WAVE file held in `bytes`: PCM (also in an extensible header), 8 or 16 bits,
// mono or stereo, any rate. Unknown chunks are skipped; a data chunk that claims more bytes than
// the file holds is read as far as it goes. Returns false, with the reason in `error`, for
// anything else.
bool DecodeWave(std::string_view bytes, WaveData* out, std::string* error = nullptr);

// Reads and decodes the file at `path` (files above 256 MB are refused).
bool LoadWaveFile(const std::string& path, WaveData* out, std::string* error = nullptr);

// The samples as interleaved stereo at the mixer rate (linear interpolation; mono is put on
// both sides).
std::vector<float> ToMixFormat(const WaveData& wave);

}  // namespace tarvolin
