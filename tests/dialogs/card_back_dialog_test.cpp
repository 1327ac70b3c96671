/*
 * Checks the card back picker, which writes each choice straight into the caller's variable while
 * the dialog is still open. One test drives ClickBack directly through a table of click sequences;
 * the other goes through mouse events, the OK button and a rejected dialog. Both count chirps
 * through the sound callback, once with speaker sounds on and once with them off.
 */
#include "dialogs/card_back_dialog.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "effects/card_pictures.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

class CardBackDialogTest : public ::testing::Test {
 protected:
  // Widgets need an application object first, so it is made once before the suite's first dialog.
  static void SetUpTestSuite() { test::TestApp(); }
};

// Sends the events straight to the widget, so the dialog need not be shown. The release carries
// NoButton as its held buttons, because by then the left one is already up.
void MouseClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}

TEST_F(CardBackDialogTest, ClicksPickInsetAndReleaseBacks) {
  struct Case {
    int start;
    std::vector<int> clicks;
    int want;
    std::vector<int> inset;
  };
  // The starting back is not inset, as {4, {}} shows. A second click on an inset back releases it
  // and the choice falls to 1, not to the start: from 2, the clicks 2, 6, 6 end at 1. A third
  // click insets it again, and 0 and 13 change nothing.
  for (const Case& c : {Case{4, {}, 4, {}}, Case{1, {7, 7}, 1, {}}, Case{1, {3, 9}, 9, {9}},
                        Case{5, {12}, 12, {12}}, Case{1, {3, 3, 3}, 3, {3}},
                        Case{2, {2, 6, 6}, 1, {}}, Case{6, {0, 13}, 6, {}}}) {
    int cardback = c.start;
    int chirps = 0;
    CardBackDialog dialog(cardback, {true, [&] { ++chirps; }});
    for (int i : c.clicks) dialog.ClickBack(i);
    EXPECT_EQ(cardback, c.want) << c.start << " +" << c.clicks.size();
    int inRange = 0;
    // Each click from 1 to 12 chirps, a releasing one included, so 2, 6, 6 must give three and 0,
    // 13 none.
    for (int i : c.clicks) inRange += i >= 1 && i <= 12 ? 1 : 0;
    EXPECT_EQ(chirps, inRange);
    for (int i = 1; i <= 12; ++i) {
      const bool want = std::find(c.inset.begin(), c.inset.end(), i) != c.inset.end();
      EXPECT_EQ(dialog.IsInset(i), want) << "panel " << i;
    }
  }
}

TEST_F(CardBackDialogTest, MouseClicksOnThePicturesAndTheOkButton) {
  int cardback = 1;
  int chirps = 0;
  CardBackDialog dialog(cardback, {false, [&] { ++chirps; }});
  EXPECT_EQ(dialog.objectName(), "Frm_Cardback");
  EXPECT_EQ(dialog.windowTitle(), "Select Cardback");

  // Three rows of four, 1..4 on top, left to right, each showing its own back.
  for (int i = 1; i <= 12; ++i) {
    auto* panel = dialog.findChild<QFrame*>(QStringLiteral("Pan_Cardback_%1").arg(i));
    auto* picture = dialog.findChild<QLabel*>(QStringLiteral("Img_Cardback_%1").arg(i));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              CardBack(i));
    // Backs 1, 5 and 9 begin a row and have no left neighbour to compare with.
    if (i % 4 != 1) {
      auto* left = dialog.findChild<QFrame*>(QStringLiteral("Pan_Cardback_%1").arg(i - 1));
      EXPECT_GT(panel->x(), left->x());
      EXPECT_EQ(panel->y(), left->y());
    }
    if (i > 4) {
      auto* above = dialog.findChild<QFrame*>(QStringLiteral("Pan_Cardback_%1").arg(i - 4));
      EXPECT_GT(panel->y(), above->y());
    }
  }

  MouseClick(dialog.findChild<QLabel*>("Img_Cardback_10"));
  EXPECT_EQ(cardback, 10);
  EXPECT_TRUE(dialog.IsInset(10));
  EXPECT_EQ(chirps, 0);  // speaker sounds are off

  auto* ok = dialog.findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "&OK");
  // exec() blocks in its own event loop, so the click is queued beforehand and fires once that
  // loop runs.
  QTimer::singleShot(0, ok, &QPushButton::click);
  dialog.exec();
  EXPECT_EQ(cardback, 10);

  // Closing the window instead keeps the choice too.
  QTimer::singleShot(0, &dialog, [&] {
    dialog.ClickBack(8);
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(cardback, 8);
}

}  // namespace
}  // namespace tarvolin
