#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <string>

#include "effects/wipe_delay.h"

namespace tarvolin {
namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The tests run with instant waits; these need the real ones.
class RealWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* v = std::getenv("TARVOLIN_INSTANT");
    saved_ = v != nullptr ? v : "";
    unsetenv("TARVOLIN_INSTANT");
  }
  void TearDown() override {
    if (!saved_.empty()) setenv("TARVOLIN_INSTANT", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

// A run never ends early; how late it may end is bounded loosely, as the tests share the machine
// with others and a sleeper may be woken late (the on-screen measurement gives the real figures).
// Under a loaded test machine a sleeper can wake tens of milliseconds late, so the bound only
// catches a pacer that waits for whole extra runs.
double Lateness(double nominal) { return nominal * 2.0 + 0.05; }

struct Paced {
  double seconds = 0, cpu = 0;
  int pushes = 0;
};

Paced Pace(std::chrono::nanoseconds unit, int waits, int32_t units) {
  Paced r;
  WipePacer pacer(unit, [&] { ++r.pushes; });
  const auto start = Clock::now();
  const double cpu = ThreadCpuSeconds();
  for (int i = 0; i < waits; ++i) pacer.Wait(units);
  pacer.Finish();
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.cpu = ThreadCpuSeconds() - cpu;
  return r;
}

TEST_F(RealWaits, ShortWaitsAreGatheredShownAtMostEveryCoupleOfMsAndCostLittle) {
  // 3000 waits of 10 us: 30 ms, as many steps as "Random Blocks" takes on a small card.
  const Paced r = Pace(kWipeDelayUnit, 3000, 1);
  EXPECT_GE(r.seconds, 0.030);
  EXPECT_LT(r.seconds, Lateness(0.030));
  EXPECT_LE(r.pushes, static_cast<int>(r.seconds / 0.002) + 2);
  EXPECT_GE(r.pushes, 3);
  EXPECT_LT(r.cpu, 0.4 * r.seconds) << "processor time " << r.cpu << " s";
}

TEST_F(RealWaits, LongWaitsSleepAndEveryStepIsShown) {
  // 12 waits of 5 ms, as the blinds take; every step is shown (a step after a sleep that woke
  // late may be gathered into the next one), and the last one once more.
  const Paced r = Pace(kWipeDelayUnit, 12, 500);
  EXPECT_GE(r.seconds, 0.060);
  EXPECT_LT(r.seconds, Lateness(0.060));
  EXPECT_LE(r.pushes, 13);
  EXPECT_GE(r.pushes, 6);
  EXPECT_LT(r.cpu, 0.25 * r.seconds) << "processor time " << r.cpu << " s";
}

TEST_F(RealWaits, AScaledUnitShortensTheWholeRun) {
  // Half the unit, half the run: measured against a full-unit run made just before, so that the
  // machine's load falls on both alike.
  const Paced full = Pace(kWipeDelayUnit, 10, 1000);
  const Paced half = Pace(kWipeDelayUnit / 2, 10, 1000);
  EXPECT_GE(full.seconds, 0.100);
  EXPECT_GE(half.seconds, 0.050);
  EXPECT_LT(half.seconds, 0.8 * full.seconds);
}

TEST(WipePacer, InstantWaitsReturnAtOnceAndStillShowTheLastStep) {
  setenv("TARVOLIN_INSTANT", "1", 1);
  const Paced r = Pace(kWipeDelayUnit, 100, 2000);  // 2 s if waited for
  EXPECT_LT(r.seconds, 0.5);
  EXPECT_GE(r.pushes, 1);
}

}  // namespace
}  // namespace tarvolin
