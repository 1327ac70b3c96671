/*
 * Checks the growing-rectangle animation that leads up to a window, first as a plain list of
 * rectangles and then as drawing on screen. The drawing tests count top-level widgets, since the
 * overlay that carries the rectangles is one and must be gone in the end.
 */
#include "effects/explode_window.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>

#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(ExplodeRects, GrowFromTheCentreToTheWindow) {
  const QRect window(10, 20, 100, 50);
  EXPECT_TRUE(ExplodeRects(window, 0).empty());
  EXPECT_TRUE(ExplodeRects(window, -3).empty());
  ASSERT_EQ(ExplodeRects(window, 1).size(), 1u);
  EXPECT_EQ(ExplodeRects(window, 1)[0], window);
  // Two steps: 50 x 25 at nearest(10 + 25) = 35, nearest(20 + 12.5) = 32 (the half to even).
  EXPECT_EQ(ExplodeRects(window, 2)[0], QRect(35, 32, 50, 25));

  const auto many = ExplodeRects(window, 2000);
  ASSERT_EQ(many.size(), 2000u);
  EXPECT_EQ(many.back(), window);
  for (size_t i = 1; i < many.size(); ++i) {
    // With 2000 steps over 100 x 50 the earliest rectangles round to nothing, and
    // QRect::contains() is false for a null rectangle, hence the second condition.
    ASSERT_TRUE(window.contains(many[i]) || many[i].isEmpty()) << i;
    ASSERT_GE(many[i].width(), many[i - 1].width()) << i;
  }
}

TEST(ExplodeWindow, DrawsThenLeavesNothingBehind) {
  test::TestApp();
  for (int steps : {0, 1, 200}) {
    QDialog dialog;
    dialog.setGeometry(100, 100, 200, 120);
    // Counted after the dialog is constructed, so the dialog is in both totals and any difference
    // is a leftover overlay.
    const int before = static_cast<int>(QApplication::topLevelWidgets().size());
    EXPECT_EQ(ExplodeWindow(dialog, steps), steps);
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
    // The dialog itself is never shown here, so even one visible widget would be the overlay.
    EXPECT_EQ(visible, 0) << steps;
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), before);
  }
  // Only a hand-edited settings file holds more than the most steps.
  QDialog dialog;
  dialog.setGeometry(100, 100, 200, 120);
  EXPECT_EQ(ExplodeWindow(dialog, 30000), kMaxExplodeSteps);
}

// topLevelWidgets() lists hidden windows too, so visibility is tested for each.
int VisibleTopLevels() {
  int visible = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
  return visible;
}

TEST(ShowExploding, TheLastRectangleStaysUntilTheWindowIsShownInItsPlace) {
  test::TestApp();
  QWidget window;
  window.setGeometry(50, 50, 120, 80);
  ShowExploding(window, 20);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(VisibleTopLevels(), 2);  // the window, and the overlay with its last rectangle
  QElapsedTimer t;
  t.start();
  // The overlay goes away while events are processed, not inside ShowExploding(). The 2 s limit
  // turns an overlay that stays into a failure instead of a hang.
  while (VisibleTopLevels() > 1 && t.elapsed() < 2000)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(VisibleTopLevels(), 1);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tarvolin
