#include "app/resource_monitor.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "app/colour_warning.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

struct Shown {
  QString title, text;
};

TEST(ResourceMonitorTest, WarnsOnceForTheFirstLevelBelowItsThreshold) {
  const QString rest = QStringLiteral(
      "% warning level. Please close some windows or applications before continuing game, or "
      "adjust the "
      "warning level under the \"Monitor Resources\" menu option.");
  struct Case {
    ResourceLevels levels;
    ResourceThresholds thresholds;
    QString expected;  // empty: no warning
  };
  const Case cases[] = {
      {{15, 90, 90}, {20, 20, 20}, "System resources at 15% lower than 20" + rest},
      {{15, 5, 5},
       {20, 20, 20},
       "System resources at 15% lower than 20" + rest},  // one message only
      {{50, 9, 5}, {20, 10, 20}, "GDI resources at 9% lower than 10" + rest},
      {{50, 50, 0}, {20, 20, 1}, "User resources at 0% lower than 1" + rest},
      {{99, 100, 100}, {100, 20, 20}, "System resources at 99% lower than 100" + rest},
      {{20, 20, 20}, {20, 20, 20}, ""},  // equal to the threshold is not lower
      {{100, 100, 100}, {100, 100, 100}, ""},
  };
  for (const Case& c : cases) {
    std::vector<Shown> shown;
    ResourceCheckPorts hooks;
    hooks.measure = [&] { return c.levels; };
    hooks.warn = [&](const QString& title, const QString& text) { shown.push_back({title, text}); };
    const bool passed = CheckResources(c.thresholds, nullptr, hooks);
    if (c.expected.isEmpty()) {
      EXPECT_TRUE(passed);
      EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
    } else {
      EXPECT_FALSE(passed);
      ASSERT_EQ(shown.size(), 1u) << c.expected.toStdString();
      EXPECT_EQ(shown[0].title, "Tarvolin Resource Warning");
      EXPECT_EQ(shown[0].text, c.expected);
    }
  }
}

TEST(ResourceMonitorTest, RealMeasurementsArePercentages) {
  const ResourceLevels levels = MeasureResourceLevels();
  for (int v : {levels.system, levels.graphics, levels.user}) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
  }
  // A test process is far from its descriptor and mapping limits.
  EXPECT_GT(levels.user, 50);
  EXPECT_GT(levels.graphics, 50);
}

// The pictures are drawn right at every colour depth: the check passes on the test screen's
// 32 bits per pixel as on any other.
TEST(ColourWarningTest, TheColourDepthCheckAlwaysPasses) {
  test::TestApp();
  QWidget window;
  int shown = 0;
  EXPECT_FALSE(ColourDepthWarning(window, [&](const QString&, const QString&) { ++shown; }));
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace tarvolin
