// Fuzz target: any bytes decode as a WAV file or are refused with a reason, and decoded samples
// convert to the mixer's format within range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvolin;
  using fuzz::Require;
  WaveData wave;
  std::string error;
  if (!DecodeWave(std::string_view(reinterpret_cast<const char*>(data), size), &wave, &error)) {
    Require(!error.empty());
    return 0;
  }
  Require(wave.rate > 0 && (wave.channels == 1 || wave.channels == 2));
  Require(wave.samples.size() % static_cast<size_t>(wave.channels) == 0);
  for (float s : wave.samples) Require(s >= -1.0f && s <= 1.0f);
  // Very low rates stretch a short file a long way; keep each run quick.
  if (wave.frames() > 0 && static_cast<double>(wave.frames()) / wave.rate < 5.0) {
    const std::vector<float> mixed = ToMixFormat(wave);
    Require(mixed.size() % 2 == 0);
    for (float s : mixed) Require(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
  }
  return 0;
}
