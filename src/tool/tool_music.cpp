// tarvolin-tool music / tune: renders a music string or a library tune into a WAV file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/speaker_sound_driver.h"
#include "sound/music_player.h"
#include "sound/tune_library.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// A rendering stops here even if the queue goes on (a long string of whole notes can).
constexpr int kLongestRenderSeconds = 600;
// Silence after the last tone, so that its glide to silence is in the file too.
constexpr int kTailFrames = kMixRate / 20;

bool WavArgument(const std::vector<std::string>& args, std::string* value, std::string* wav) {
  if (args.size() != 3 || args[1] != "--wav" || args[2].empty()) return false;
  *value = args[0];
  *wav = args[2];
  return true;
}

int Render(const std::string& music, const std::string& wav) {
  // Rendering needs no output; SDL's dummy driver keeps it from probing the sound system.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  AudioEngine& engine = AudioEngine::Instance();
  // Only this thread advances the mixer, so the file gets every sample whatever the device does.
  engine.SetOfflineRendering(true);
  SpeakerSoundDriver driver(engine);
  MusicPlayer player(
      driver, [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
  player.PlayMusicString(music);
  const size_t tones = driver.voice()->QueuedTones();
  if (!engine.StartCapture(wav)) {
    std::fprintf(stderr, "tarvolin-tool: cannot write %s\n", wav.c_str());
    return 1;
  }
  constexpr int kBlock = 1024;
  int64_t frames = 0;
  while (!driver.voice()->Idle() && frames < int64_t{kLongestRenderSeconds} * kMixRate) {
    engine.RenderNow(kBlock);
    frames += kBlock;
  }
  const bool cut = !driver.voice()->Idle();
  engine.RenderNow(kTailFrames);
  frames += kTailFrames;
  engine.StopCapture();
  driver.CloseSound();
  std::printf("%s: %zu tones, %.3f s%s\n", wav.c_str(), tones,
              static_cast<double>(frames) / kMixRate, cut ? " (cut off)" : "");
  return 0;
}

int MusicCommand(const std::vector<std::string>& args) {
  std::string music, wav;
  if (!WavArgument(args, &music, &wav)) {
    std::fprintf(stderr, "usage: tarvolin-tool music \"STRING\" --wav FILE\n");
    return 2;
  }
  return Render(music, wav);
}

int TuneCommand(const std::vector<std::string>& args) {
  std::string number, wav;
  const auto n = WavArgument(args, &number, &wav) ? TuneEntryNumber(number) : std::nullopt;
  if (!n || number.find(' ') != std::string::npos) {
    std::fprintf(stderr,
                 "usage: tarvolin-tool tune N --wav FILE   (N: 0 for a random tune, or 1..82)\n");
    return 2;
  }
  int16_t tune = *n;
  if (tune < 0 || tune > kTuneCount) {
    std::fprintf(stderr, "tarvolin-tool: there is no tune %d (the tunes are 1..82, 0 draws one)\n",
                 tune);
    return 2;
  }
  LoadTune(tune);
  std::printf("%s\n", TuneEntries()[static_cast<size_t>(tune)].c_str());
  return Render(TuneString(), wav);
}

CommandRegistration music_reg("music", "music \"STRING\" --wav FILE   render a music string",
                              &MusicCommand);
CommandRegistration tune_reg("tune", "tune N --wav FILE   render library tune N (0: a random one)",
                             &TuneCommand);

}  // namespace
}  // namespace tarvolin::tool
