// Speaker latency, mixer cost and parsing speed of the audio engine and the music player.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/audio_engine.h"
#include "platform/speaker_recording_driver.h"
#include "platform/speaker_sound_driver.h"
#include "sound/music_player.h"
#include "sound/tune_library.h"

namespace tarvolin {
namespace {

// From StartSound to the moment the device's callback mixes the tone's first frame: what
// a player hears as the delay of a cue, less the device's own output buffering. Argument 0:
// the engine is mixing (cues in quick succession); 1: it rests after silence, as it does
// whenever the game is idle, and the cue must wake it.
void BM_SpeakerStartLatency(benchmark::State& state) {
  AudioEngine& engine = AudioEngine::Instance();
  const bool device = engine.HasDevice();
  const bool after_rest = state.range(0) != 0;
  SpeakerSoundDriver driver(engine);
  double worst = 0, total = 0;
  int64_t n = 0, rested = 0;
  for (auto _ : state) {
    driver.CloseSound();
    driver.OpenSound();
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440), 5);
    if (after_rest) {
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!engine.Resting() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      rested += engine.Resting() ? 1 : 0;
    }
    const auto t0 = std::chrono::steady_clock::now();
    driver.StartSound();
    std::optional<std::chrono::steady_clock::time_point> first;
    while (!(first = driver.voice()->FirstFrameAfterStart()))
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    const double seconds = std::chrono::duration<double>(*first - t0).count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    total += seconds;
    ++n;
    // Start the next one at a different point of the device's cycle.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + (n * 3700) % 12000));
  }
  driver.CloseSound();
  state.counters["device"] = device ? 1 : 0;
  state.counters["buffer_frames"] = engine.DeviceBufferFrames();
  state.counters["mean_ms"] = n ? 1000 * total / static_cast<double>(n) : 0;
  state.counters["worst_ms"] = 1000 * worst;
  if (after_rest) state.counters["rested"] = static_cast<double>(rested);
}
BENCHMARK(BM_SpeakerStartLatency)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakerStartLatency)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// One device buffer of the speaker voice playing a tone.
void BM_MixSpeakerBlock(benchmark::State& state) {
  AudioEngine& engine = AudioEngine::Instance();
  engine.SetOfflineRendering(true);
  SpeakerSoundDriver driver(engine);
  driver.OpenSound();
  driver.SetVoiceQueueSize(kSpeakerVoice, 32767);
  for (int i = 0; i < 5000; ++i)
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(440 + i % 500), 30000);
  driver.StartSound();
  for (auto _ : state) benchmark::DoNotOptimize(engine.RenderNow(512));
  driver.CloseSound();
  engine.SetOfflineRendering(false);
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixSpeakerBlock);

// Parsing and queueing the library's longest tune.
void BM_PlayLongestTune(benchmark::State& state) {
  RecordingVoiceQueueDriver driver;
  MusicPlayer player(driver);
  for (auto _ : state) {
    driver.Clear();
    player.PlayMusicString(TuneMusic(49));
    benchmark::DoNotOptimize(driver.calls().size());
  }
}
BENCHMARK(BM_PlayLongestTune);

}  // namespace
}  // namespace tarvolin

BENCHMARK_MAIN();
