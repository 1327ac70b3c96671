#include "core/random.h"

#include <chrono>

namespace tarvolin {
namespace {

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Random::Random() : Random(&ClockSeed) {}

Random::Random(std::function<uint64_t()> seed_source) : seed_source_(std::move(seed_source)) {
  ReseedFromClock();
}

double Random::Uniform() {
  // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely; never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void Random::ReseedFromClock() { Seed(seed_source_()); }

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

}  // namespace tarvolin
