#include "dialogs/splash_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "look/look_3d.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

TEST(SplashWindowTest, OkWaitsForTheMainWindowThenClosesAndCallsBack) {
  test::TestApp();
  SplashWindow splash("1.21");
  EXPECT_EQ(splash.objectName(), "frmSplash");
  EXPECT_EQ(splash.size(), QSize(576, 432));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_NE(splash.findChild<QLabel*>("Image1"), nullptr);
  auto* ok = splash.findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "&OK");
  EXPECT_EQ(ok->y(), 432 * 5 / 6);
  EXPECT_EQ(ok->x() + ok->width() / 2, 576 / 2);

  int calls = 0;
  bool visibleDuringCall = true;
  splash.SetOnOk([&] {
    ++calls;
    visibleDuringCall = splash.isVisible();
  });
  splash.show();
  EXPECT_FALSE(ok->isEnabled());
  ok->click();  // a disabled button ignores the click: the main window is still loading
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(splash.isVisible());

  splash.EnableOk();
  ok->click();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(visibleDuringCall);  // the splash is gone before the main window takes over
  EXPECT_FALSE(splash.isVisible());
}

TEST(SplashWindowTest, DrawsTheLightGreyFaceAndThePicture) {
  test::TestApp();
  SplashWindow splash("1.21");
  const QImage shot = splash.grab().toImage();
  // Between the border and the inner frames the face is the light grey of the look.
  EXPECT_EQ(shot.pixelColor(14, 200), kLightGrey);
  // The picture is no flat fill: the cards and chips are on it.
  const QImage picture = DrawSplashPicture(QSize(110, 310)).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 50);
}

}  // namespace
}  // namespace tarvolin
