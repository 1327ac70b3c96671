#include "app/option_bindings.h"

#include <gtest/gtest.h>

#include <QAction>

#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(OptionBindings, TheFieldSetsTheCheckMarkAndAClickWritesTheField) {
  test::TestApp();
  OptionBindings bindings;
  bool flip = true, other = false;
  int afters = 0;
  QAction flip_item, other_item;
  bindings.Bind(&flip_item, flip, [&] {
    ++afters;
    other = flip;  // a command that changes another bound option
  });
  bindings.Bind(&other_item, other);
  EXPECT_TRUE(flip_item.isCheckable());
  EXPECT_TRUE(flip_item.isChecked());
  EXPECT_FALSE(other_item.isChecked());

  flip_item.trigger();
  EXPECT_FALSE(flip);
  EXPECT_EQ(afters, 1);
  flip_item.trigger();
  EXPECT_TRUE(flip);
  EXPECT_TRUE(other_item.isChecked());  // shown at once after the command changed it

  flip = false;  // changed from elsewhere: shown on the next refresh
  EXPECT_TRUE(flip_item.isChecked());
  bindings.Refresh();
  EXPECT_FALSE(flip_item.isChecked());
}

TEST(OptionBindings, AShownItemLeavesTheFieldToItsCommand) {
  test::TestApp();
  OptionBindings bindings;
  bool jackpot = false;
  bool refuse = true;
  QAction item;
  bindings.Show(&item, jackpot, [&] {
    if (!refuse) jackpot = !jackpot;
  });
  item.trigger();  // the command refuses: the tick Qt put on is taken back
  EXPECT_FALSE(jackpot);
  EXPECT_FALSE(item.isChecked());
  refuse = false;
  item.trigger();
  EXPECT_TRUE(jackpot);
  EXPECT_TRUE(item.isChecked());
}

}  // namespace
}  // namespace tarvolin
