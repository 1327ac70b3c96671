#include "core/random.h"

#include <array>
#include <chrono>

namespace tarvolin {
namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

// The finaliser of splitmix64: a bijection of 64-bit words that mixes every bit into every bit.
uint64_t Mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A seed sequence that spreads four 64-bit lanes over the engine's whole state. It does what
// std::seed_seq does for seeding, in a tenth of the time (a reseed comes with every round).
struct Lanes {
  using result_type = uint32_t;
  std::array<uint64_t, 4> lane{};
  template <class It>
  void generate(It begin, It end) const {
    uint64_t j = 0;
    for (It it = begin; it != end; ++it, ++j) {
      *it = static_cast<uint32_t>(Mix(lane[j % 4] + j * kGolden));
    }
  }
};

uint64_t ClockReading() {
  // Both clocks go in: the steady one for its resolution, the wall clock for a value that
  // differs between runs. Their sum is only folded in, never used as a seed by itself.
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint64_t>(steady) * kGolden + static_cast<uint64_t>(wall);
}

}  // namespace

Random::Random() : seed_source_(&ClockReading) {
  std::random_device entropy;
  std::array<uint32_t, 8> words{};
  for (uint32_t& w : words) w = entropy();
  std::seed_seq seq(words.begin(), words.end());
  engine_.seed(seq);
}

Random::Random(std::function<uint64_t()> seed_source) : seed_source_(std::move(seed_source)) {
  Seed(seed_source_());
}

double Random::Uniform() {
  // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely; never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void Random::ReseedFromClock() {
  // 256 bits of the running state, each lane salted with the clock and with a counter that
  // never repeats within a run: two reseeds never share their material, and the state
  // carries its entropy on from one round to the next.
  const uint64_t clock = seed_source_();
  ++reseeds_;
  Lanes material;
  for (uint64_t k = 0; k < material.lane.size(); ++k) {
    material.lane[k] = engine_() ^ Mix(clock + k * kGolden) ^ Mix(reseeds_ * 4 + k);
  }
  engine_.seed(material);
}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

}  // namespace tarvolin
