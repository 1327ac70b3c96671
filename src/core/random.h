// The game's one pseudo-random generator: uniform doubles in [0, 1), reseeded from the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace tarvolin {

class Random {
 public:
  // Seeds from the clock. Tests give a seed source instead, which every reseed then asks.
  Random();
  explicit Random(std::function<uint64_t()> seed_source);

  double Uniform();         // in [0, 1)
  void ReseedFromClock();   // the game reseeds before some shuffles
  void Seed(uint64_t seed);

 private:
  std::function<uint64_t()> seed_source_;
  std::mt19937_64 engine_;
};

}  // namespace tarvolin
