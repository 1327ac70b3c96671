// Fuzz target: recognising a Standard MIDI File (plain or inside RIFF "RMID") never reads past
// the bytes it is given, and what it recognises starts with a header chunk.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "fuzz_support.h"
#include "platform/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvolin;
  using fuzz::Require;
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past them.
  std::unique_ptr<char[]> copy(new char[size == 0 ? 1 : size]);
  if (size > 0) std::memcpy(copy.get(), data, size);
  const std::string_view bytes(copy.get(), size);
  const std::string_view midi = StandardMidiData(bytes);
  if (midi.empty()) return 0;
  Require(midi.data() >= bytes.data() && midi.data() + midi.size() <= bytes.data() + bytes.size());
  Require(midi.size() >= 14 && midi.substr(0, 4) == "MThd");
  return 0;
}
