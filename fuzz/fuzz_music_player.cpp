// Fuzz target: any music string plays to its end on the recording driver, with sane calls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/speaker_recording_driver.h"
#include "sound/music_player.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvolin;
  if (size == 0) return 0;
  // The first byte picks how the driver answers queue sizes, so that the negotiation is
  // explored together with the parsing.
  const uint8_t mode = data[0];
  const std::string music(reinterpret_cast<const char*>(data + 1), size - 1);

  RecordingVoiceQueueDriver driver;
  driver.queue_size_result = [mode](int16_t bytes) {
    switch (mode % 4) {
      case 1:
        return bytes > 1000 ? kSoundOutOfMemory : kSoundOk;
      case 2:
        return kSoundOutOfMemory;
      case 3:
        return bytes > (mode >> 2) ? kSoundMusicActive : kSoundOk;
      default:
        return kSoundOk;
    }
  };
  int messages = 0;
  MusicPlayer player(driver, [&messages](const std::string&) { ++messages; });
  // Two plays, so that what one play leaves (transposition, duration) meets the next.
  for (int play = 0; play < 2; ++play) {
    driver.Clear();
    player.PlayMusicString(music);
    const auto& calls = driver.calls();
    Require(calls.size() >= 3);
    Require(calls[0].name == "CloseSound" && calls[1].name == "OpenSound");
    const bool played = calls.back().name == "StartSound";
    Require(played || (mode % 4 == 2 && calls.back().name == "CloseSound"));
    Require(driver.CallsOf("SetVoiceQueueSize").size() <= 17);
    for (const auto& c : calls) {
      if (c.name == "SetVoiceSound") {
        Require(c.args[1] >= 0 && c.args[1] <= int64_t{32767} * 65536 && c.args[1] % 65536 == 0);
        Require(c.args[2] >= 0 && c.args[2] <= 4800);
      } else if (c.name == "SetVoiceAccent") {
        Require(c.args[1] >= 32 && c.args[1] <= 255 && c.args[2] >= 0 && c.args[2] <= 255);
        Require(c.args[3] >= 0 && c.args[3] <= 2 && c.args[4] >= 0 && c.args[4] <= 83);
      } else if (c.name == "SetVoiceNote") {
        Require(c.args[1] >= 1 && c.args[1] <= 84 && c.args[2] >= 0 && c.args[2] <= 100);
      }
    }
    // One SetVoiceSound at most per character of the string.
    Require(driver.CallsOf("SetVoiceSound").size() <= music.size());
  }
  Require(messages <= 2 * 17);
  return 0;
}
