// The game's one pseudo-random generator: uniform doubles in [0, 1), seeded once from the
// system's entropy source; the game's reseeds fold the clock into the running state.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace tarvolin {

// A draw from [0, 1): the game's generator (Random::Uniform), or a fixed sequence in tests.
using RandomSource = std::function<double()>;

class Random {
 public:
  // Seeds from the system's entropy source; reseeds fold in the clock.
  Random();
  // Tests give a source instead: its first value is the seed, and every reseed folds the next
  // value in, so a constant source still gives a fresh (but repeatable) deck each round.
  explicit Random(std::function<uint64_t()> seed_source);

  double Uniform();  // in [0, 1)
  // Mixes the clock (or the test's source) and a reseed counter into the running state. The
  // state is never replaced by the clock alone: two reseeds in the same clock tick, or clocks
  // that happen to repeat, still lead to different decks.
  void ReseedFromClock();
  void Seed(uint64_t seed);

 private:
  std::function<uint64_t()> seed_source_;
  std::mt19937_64 engine_;
  uint64_t reseeds_ = 0;
};

}  // namespace tarvolin
