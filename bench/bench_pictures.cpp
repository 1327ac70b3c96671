// How long drawing the card pictures and digit cells takes, uncached, at each layout's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "effects/card_pictures.h"
#include "effects/led_digits.h"

namespace {

// The benchmarks take an index into this array as their argument, so DenseRange(0, 3), which
// includes both ends, must change with the number of sizes.
const QSize kSizes[] = {{72, 100}, {90, 125}, {116, 160}, {144, 214}};

// One iteration draws the whole set, code 0 to kLastFacePicture inclusive, so the time is for all
// faces and not for one.
void BM_AllFaces(benchmark::State& state) {
  const QSize size = kSizes[state.range(0)];
  for (auto _ : state) {
    for (int code = 0; code <= tarvolin::kLastFacePicture; ++code) {
      benchmark::DoNotOptimize(tarvolin::DrawCardFace(code, size));
    }
  }
  state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(BM_AllFaces)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Backs count from 1, unlike the face codes, so the loop includes kCardBackCount.
void BM_AllBacks(benchmark::State& state) {
  const QSize size = kSizes[state.range(0)];
  for (auto _ : state) {
    for (int back = 1; back <= tarvolin::kCardBackCount; ++back) {
      benchmark::DoNotOptimize(tarvolin::DrawCardBack(back, size));
    }
  }
  state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(BM_AllBacks)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Asks for the same face at the same size each time, through CardFace instead of DrawCardFace; the
// time is for one picture.
void BM_CachedFace(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::CardFace(13, {144, 214}));
}
BENCHMARK(BM_CachedFace);

void BM_DigitStrips(benchmark::State& state) {
  for (auto _ : state) {
    for (int e = 0; e < tarvolin::kLedStripElements; ++e) {
      benchmark::DoNotOptimize(tarvolin::DrawLedStrip(tarvolin::LedStrip::kDigits, e));
      benchmark::DoNotOptimize(tarvolin::DrawLedStrip(tarvolin::LedStrip::kPunctuation, e));
    }
  }
}
BENCHMARK(BM_DigitStrips)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when the application object is built, so this must come first. A value
  // already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown only the program name, which leaves the benchmark flags to Initialize.
  // QGuiApplication keeps a reference to this count, so it must outlive app.
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
