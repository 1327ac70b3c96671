/*
 * Feeds made-up /proc text to the parsers, so the results do not depend on the machine; only
 * SystemDescription is asked about the real one.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(SystemInfoTest, MemInfoGivesAvailableOfTotal) {
  const MemoryFigures m = ParseMemInfo(
      "MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\n"
      "Buffers:           14664 kB\n");
  ASSERT_TRUE(m.known);
  EXPECT_EQ(m.totalKB, 16000000u);
  EXPECT_EQ(m.availableKB, 4000000u);
  EXPECT_EQ(PercentFree(m.availableKB, m.totalKB), 25);

  // Without MemAvailable the free memory and the caches are the estimate.
  const MemoryFigures old =
      ParseMemInfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n");
  ASSERT_TRUE(old.known);
  // 100 free + 50 buffers + 250 cached.
  EXPECT_EQ(old.availableKB, 400u);

  EXPECT_FALSE(ParseMemInfo("").known);
  EXPECT_FALSE(ParseMemInfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n").known);
  // A key must match whole: MemTotalX does not count as MemTotal, so the total is missing.
  EXPECT_FALSE(ParseMemInfo("MemTotalX: 10 kB\nMemAvailable: 5 kB\n").known);
  EXPECT_FALSE(ParseMemInfo("MemTotal: lots\n").known);
}

TEST(SystemInfoTest, PercentFreeRoundsDownWithinRange) {
  EXPECT_EQ(PercentFree(199, 1000), 19);
  EXPECT_EQ(PercentFree(0, 1000), 0);
  EXPECT_EQ(PercentFree(1000, 1000), 100);
  EXPECT_EQ(PercentFree(5000, 1000), 100);
  EXPECT_EQ(PercentFree(5, 0), 100);
  // Multiplying by 100 first would overflow 64 bits here. The first figure is just under half the
  // second, so rounding down gives 49.
  EXPECT_EQ(PercentFree(UINT64_MAX / 2, UINT64_MAX), 49);
}

TEST(SystemInfoTest, FpuFlagIsAWholeWord) {
  EXPECT_TRUE(ParseCpuInfoHasFpu("processor\t: 0\nflags\t\t: fpu vme de pse\n"));
  // ARM systems list "fp" under Features instead of "fpu" under flags.
  EXPECT_TRUE(ParseCpuInfoHasFpu("Features\t: fp asimd evtstrm\n"));
  EXPECT_FALSE(ParseCpuInfoHasFpu("flags\t\t: vme fpux de\n"));
  EXPECT_FALSE(ParseCpuInfoHasFpu(""));
  EXPECT_FALSE(SystemDescription().empty());
}

}  // namespace
}  // namespace tarvolin
