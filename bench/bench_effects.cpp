// The card transitions' painting cost in memory with waits off, beside the pacing their waits
// give (the on-screen figures come from tarvolin-tool screen-timing).
//
//   bench_effects                 Google Benchmark runs, one per effect and card size
//   bench_effects --markdown      the effect catalogue as a table (for docs/effects.md)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <tuple>

#include "effects/sample_pictures.h"
#include "effects/wipe_delay.h"
#include "effects/wipe_engine.h"

namespace tarvolin {
namespace {

// What one run of an effect asked for: how often it waited and the sum of the units of those
// waits.
struct Run {
  int64_t waits = 0;
  int64_t units = 0;
};

// Each call starts a new generator at seed 42, so figures can be compared between runs. The shared
// pointer lets copies of the returned function go on with one sequence, and dividing by 2^32 keeps
// the result in 0 to just under 1.
RandomSource Seeded() {
  auto gen = std::make_shared<std::mt19937>(42);
  return [gen] { return static_cast<double>((*gen)()) / 4294967296.0; };
}

// The two pictures of a card size, drawn once so that a run measures the effect alone.
const PixelImage& Picture(bool face, int w, int h) {
  // A std::map never moves its entries, so the reference to the face that PlayOnce holds stays
  // good while the back is added.
  static std::map<std::tuple<bool, int, int>, PixelImage> cache;
  auto key = std::make_tuple(face, w, h);
  auto it = cache.find(key);
  // The picture is drawn only on a miss; calling emplace without the find would draw it every
  // time.
  if (it == cache.end()) it = cache.emplace(key, face ? SampleFace(w, h) : SampleBack(w, h)).first;
  return it->second;
}

// Plays the effect with a callback that only counts and returns at once, so the time spent here is
// painting, without any pause.
Run PlayOnce(int effect, int w, int h, const EffectSettings& settings, const RandomSource& rnd) {
  Run r;
  MemoryWipeSurface s(Picture(true, w, h), Picture(false, w, h),
                      [&](const PixelImage&, int32_t units) {
                        ++r.waits;
                        r.units += units;
                      });
  PlayWipe(s, effect, settings, rnd);
  return r;
}

double Seconds(int64_t units) {
  return std::chrono::duration<double>(kWipeDelayUnit * units).count();
}

void BM_Effect(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
  EffectSettings settings;  // Size Factor 1, Delay Factor 1
  // Made once for all iterations, so an effect that draws random numbers gets new ones in each
  // run; the counters below show the last run.
  auto rnd = Seeded();
  Run r;
  for (auto _ : state) r = PlayOnce(effect, w, h, settings, rnd);
  state.counters["waits"] = static_cast<double>(r.waits);
  state.counters["units"] = static_cast<double>(r.units);
  state.counters["paced_s"] = Seconds(r.units);
  state.SetLabel(WipeCaption(effect));
}

// Numbers without a routine are skipped, so the names effect/N can have gaps. The arguments are
// the effect, the width and the height, in the order BM_Effect reads them.
void Register() {
  for (int n = 1; n <= 61; ++n) {
    if (!HasWipeRoutine(n)) continue;
    benchmark::RegisterBenchmark(("effect/" + std::to_string(n)).c_str(), BM_Effect)
        ->Args({n, 72, 100})
        ->Args({n, 144, 214})
        ->Unit(benchmark::kMicrosecond);
  }
}

// Mean painting time of one run, waits off, in microseconds.
double PaintMicros(int effect, int w, int h) {
  EffectSettings settings;
  auto rnd = Seeded();
  const auto start = std::chrono::steady_clock::now();
  int runs = 0;
  // Runs at least once and stops after the first run that ends at 40 ms or later: runs of 3 ms
  // make 14 runs in 42 ms, a mean of 3 ms. PrintMarkdown has already played both sizes by then, so
  // drawing the pictures is not counted.
  do {
    PlayOnce(effect, w, h, settings, rnd);
    ++runs;
  } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(40));
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
             .count() /
         runs;
}

void PrintMarkdown() {
  std::printf(
      "Size Factor 1, Delay Factor 1; one wait unit = %lld us on a 72 x 100 card, and on "
      "a larger card that unit times the effect's unit scale, so every effect takes its "
      "72 x 100 time at every size. \"Paint\" is the painting cost of one run in memory "
      "with the waits off, as a share of that time (on the screen, see "
      "docs/effects-timing.md).\n\n",
      static_cast<long long>(kWipeDelayUnit.count() / 1000));
  std::printf(
      "| No. | Caption | Family | Waits 72x100 | Units 72x100 | Seconds | Paint 72x100 "
      "| Waits 144x214 | Unit scale 144x214 | Paint 144x214 |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n");
  double total = 0;
  int count = 0;
  EffectSettings settings;
  for (int n = 1; n <= 61; ++n) {
    if (!HasWipeRoutine(n)) continue;
    // The large run goes on in the random sequence where the small one stopped; it does not repeat
    // the same numbers.
    auto rnd = Seeded();
    const Run small = PlayOnce(n, 72, 100, settings, rnd);
    const Run large = PlayOnce(n, 144, 214, settings, rnd);
    const int64_t units = WipeUnits(n, 72, 100, settings);  // copies of Drop Paint included
    const double ps = PaintMicros(n, 72, 100), pl = PaintMicros(n, 144, 214);
    // Both sizes are set against the 72 x 100 time, because the unit scale keeps an effect's time
    // the same at every size. For example, 500 us of painting in an effect of 0.5 s gives 0.1%.
    auto share = [&](double micros) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%.0f us (%.1f%%)", micros,
                    100.0 * micros / 1e6 / Seconds(units));
      return std::string(buf);
    };
    std::printf("| %d | \"%s\" | %s | %lld | %lld | %.3f | %s | %lld | %.3f | %s |\n", n,
                WipeCaption(n).c_str(), WipeFamily(n).c_str(), static_cast<long long>(small.waits),
                static_cast<long long>(units), Seconds(units), share(ps).c_str(),
                static_cast<long long>(large.waits), WipeUnitScale(n, 144, 214, settings),
                share(pl).c_str());
    total += Seconds(units);
    ++count;
  }
  // The mean is taken over the effects that have a routine, not over all 61 numbers. Five cards
  // with one random effect cost five times that mean on average.
  std::printf(
      "\nMean effect: %.3f s at every card size; a deal of five cards in the default mode "
      "(one random effect for the whole deal) spends about %.2f s in effects.\n",
      total / count, 5 * total / count);
}

}  // namespace
}  // namespace tarvolin

int main(int argc, char** argv) {
  // Looked for only as the first argument, and before Google Benchmark reads the command line, as
  // it is not one of that library's flags.
  if (argc > 1 && std::strcmp(argv[1], "--markdown") == 0) {
    tarvolin::PrintMarkdown();
    return 0;
  }
  // Has to come before RunSpecifiedBenchmarks, which runs only what is registered by then.
  tarvolin::Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
