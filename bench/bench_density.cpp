// What drawing for a high-density screen costs: the card pictures drawn at the device size, and
// the transitions' painting (waits off) when every copy moves the device pixels of a card whose
// effect geometry stays in logical pixels.
//
//   bench_density              Google Benchmark runs
//   bench_density --summary    one table: per ratio, the painting of every effect and the pictures
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "effects/card_pictures.h"
#include "effects/sample_pictures.h"
#include "effects/wipe_engine.h"

namespace tarvolin {
namespace {

RandomSource Seeded() {
  auto gen = std::make_shared<std::mt19937>(42);
  return [gen] { return (*gen)() / 4294967296.0; };
}

// One run of `effect` on a card of `w` x `h` logical pixels at `ratio`, waits off.
void PaintOnce(int effect, int w, int h, double ratio) {
  const int dw = static_cast<int>(std::ceil(w * ratio - 1e-3));
  const int dh = static_cast<int>(std::ceil(h * ratio - 1e-3));
  static std::map<std::pair<int, int>, std::pair<PixelImage, PixelImage>> pictures;
  auto it = pictures.find({dw, dh});
  if (it == pictures.end())
    it =
        pictures
            .emplace(std::make_pair(dw, dh), std::make_pair(SampleFace(dw, dh), SampleBack(dw, dh)))
            .first;
  MemoryWipeSurface s(it->second.first, it->second.second, {}, {w, h});
  PlayWipe(s, effect, EffectSettings{}, Seeded());
}

void BM_Paint(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  const double ratio = state.range(1) / 100.0;
  for (auto _ : state) PaintOnce(effect, 72, 100, ratio);
  state.SetLabel(WipeCaption(effect));
}

void BM_DrawFaces(benchmark::State& state) {
  const double ratio = state.range(0) / 100.0;
  const QSize device = DevicePictureSize({72, 100}, ratio);
  for (auto _ : state)
    for (int code = 0; code <= kLastFacePicture; ++code)
      benchmark::DoNotOptimize(DrawCardFace(code, device));
}

double MicrosOf(const std::function<void()>& work, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
             .count() /
         repeats;
}

void Summary() {
  std::printf(
      "| Ratio | Card, device pixels | Painting of all 58 effects (sum) | Slowest effect | All 55 "
      "faces drawn |\n");
  std::printf("|---|---|---|---|---|\n");
  for (double ratio : {1.0, 1.5, 2.0}) {
    double sum = 0, worst = 0;
    int worstEffect = 0;
    for (int n = 1; n <= 61; ++n) {
      if (!HasWipeRoutine(n)) continue;
      const double us = MicrosOf([&] { PaintOnce(n, 72, 100, ratio); }, 20);
      sum += us;
      if (us > worst) worst = us, worstEffect = n;
    }
    const QSize device = DevicePictureSize({72, 100}, ratio);
    const double faces = MicrosOf(
        [&] {
          for (int code = 0; code <= kLastFacePicture; ++code) DrawCardFace(code, device);
        },
        3);
    std::printf("| %.1f | %d x %d | %.0f us | %.0f us (%d, \"%s\") | %.0f ms |\n", ratio,
                device.width(), device.height(), sum, worst, worstEffect,
                WipeCaption(worstEffect).c_str(), faces / 1000);
  }
}

}  // namespace
}  // namespace tarvolin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // fonts for the card indices
  if (argc > 1 && std::strcmp(argv[1], "--summary") == 0) {
    tarvolin::Summary();
    return 0;
  }
  for (int n = 1; n <= 61; ++n) {
    if (!tarvolin::HasWipeRoutine(n)) continue;
    benchmark::RegisterBenchmark(("paint/" + std::to_string(n)).c_str(), tarvolin::BM_Paint)
        ->Args({n, 100})
        ->Args({n, 150})
        ->Args({n, 200})
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("faces", tarvolin::BM_DrawFaces)
      ->Arg(100)
      ->Arg(150)
      ->Arg(200)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
