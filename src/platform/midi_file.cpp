/*
 * Reads a sound file under a size cap and tests whether its bytes begin like a Standard MIDI File.
 * StandardMidiData first unwraps a RIFF container if there is one, then checks the header chunk
 * and the tag of the first track. The result is a view into the caller's buffer, so that buffer
 * must outlive it.
 */
#include "platform/midi_file.h"

#include <cstdint>

#include "platform/bounded_file.h"

namespace tarvolin {
namespace {

constexpr std::size_t kMaxMidiFileBytes = 16u << 20;

uint32_t Be32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// Walks the chunks after the 12-byte RIFF header, whose presence the caller has checked. A data
// chunk that claims more bytes than there are is cut to the end of the buffer by substr.
std::string_view RiffMidiData(std::string_view bytes) {
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Le32(bytes, at + 4);
    if (bytes.substr(at, 4) == "data") return bytes.substr(at + 8, size);
    // Chunks are padded to an even length: one at 12 with size 5 puts the next at 12 + 8 + 5 + 1 =
    // 26.
    const std::size_t next = at + 8 + static_cast<std::size_t>(size) + (size & 1u);
    // A sum that wrapped around would send the walk backwards and could loop for ever.
    if (next <= at) break;
    at = next;
  }
  return {};
}

}  // namespace

std::string_view StandardMidiData(std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "RMID") {
    bytes = RiffMidiData(bytes);
  }
  if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd") return {};
  const uint32_t header = Be32(bytes, 4);
  // At least 14 bytes are present here, so the subtraction cannot wrap.
  if (header < 6 || header > bytes.size() - 8) return {};
  const unsigned format = static_cast<uint8_t>(bytes[8]) << 8 | static_cast<uint8_t>(bytes[9]);
  const unsigned tracks = static_cast<uint8_t>(bytes[10]) << 8 | static_cast<uint8_t>(bytes[11]);
  if (format > 2 || tracks == 0) return {};
  const std::size_t first_track = 8 + static_cast<std::size_t>(header);
  if (first_track + 8 > bytes.size() || bytes.substr(first_track, 4) != "MTrk") return {};
  return bytes;
}

bool ReadMidiFile(const std::string& path, std::string* bytes) {
  // A pipe or a device named as a sound must not hang the program or fill its memory.
  return ReadBoundedFile(path, kMaxMidiFileBytes, bytes) == BoundedRead::kOk;
}

}  // namespace tarvolin
