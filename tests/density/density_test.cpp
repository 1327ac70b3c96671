// The table's pictures at the screen's device-pixel ratio, through the real window. This program
// runs under Qt's scale factor at 1, 1.5 and 2, and once on two screens of different density.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#include "app/main_window.h"
#include "dialogs/about_box.h"
#include "dialogs/card_back_dialog.h"
#include "dialogs/special_effects_dialog.h"
#include "dialogs/splash_window.h"
#include "effects/card_pictures.h"
#include "effects/led_display.h"
#include "effects/wipe_view.h"
#include "platform/program_folder.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

qreal ExpectedRatio() {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  return factor != nullptr ? std::atof(factor) : 1.0;
}

// How many aligned 2 x 2 blocks of `img` hold more than one colour; a picture doubled pixel for
// pixel has none.
int MixedBlocks(const QImage& img) {
  int mixed = 0;
  for (int y = 0; y + 1 < img.height(); y += 2)
    for (int x = 0; x + 1 < img.width(); x += 2) {
      const QRgb a = img.pixel(x, y);
      if (img.pixel(x + 1, y) != a || img.pixel(x, y + 1) != a || img.pixel(x + 1, y + 1) != a)
        ++mixed;
    }
  return mixed;
}

// The logical picture enlarged to `device` pixels by repeating pixels.
QImage PixelCopyOf(const QImage& logical, QSize device) {
  QImage big = logical.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class DensityWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    SetProgramFolder(dir.path().string());
    window = std::make_unique<MainWindow>();
    window->prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
    ASSERT_TRUE(window->Load());
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }
  WipeView* Card(int i) { return window->findChild<WipeView*>(QStringLiteral("pic2_%1").arg(i)); }
  void Deal() {
    window->findChild<QPushButton*>("btn_BetMore")->click();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("d"));
    QApplication::sendEvent(window->findChild<QPushButton*>("btn_Deal"), &press);
    QApplication::processEvents();
  }
  // Checks that every card shows its face or back drawn at `ratio`, and that the screen gets
  // those pixels one for one.
  void ExpectCardsAt(qreal ratio, QSize logical) {
    const HandState& h = window->game().hand();
    for (int i = 1; i <= 5; ++i) {
      WipeView* card = Card(i);
      ASSERT_NE(card, nullptr);
      const QImage& shown = card->image();
      EXPECT_EQ(card->size(), logical) << i;
      EXPECT_EQ(shown.size(), DevicePictureSize(logical, ratio)) << i;
      EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio) << i;
      const QImage want = h.FaceDown[i] ? CardBack(kDefaultCardBack, logical, ratio)
                                        : CardFace(h.Cards[i], logical, ratio);
      EXPECT_EQ(shown, want.convertToFormat(WipeView::kWipeFormat)) << i;
      if (ratio > 1.0) {
        EXPECT_NE(shown, PixelCopyOf(CardFace(h.Cards[i], logical, 1.0), shown.size())) << i;
      }
      // What the widget paints: the picture's own device pixels inside the card's rounded
      // corners, where the panel does not show through.
      const QImage painted = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // The widget spans a fractional number of device pixels at some ratios; the picture is
      // rounded up to whole pixels and the widget's own grab to the nearest.
      ASSERT_LE(std::abs(painted.width() - shown.width()), 1) << i;
      ASSERT_LE(std::abs(painted.height() - shown.height()), 1) << i;
      const QRect inside = shown.rect()
                               .intersected(painted.rect())
                               .adjusted(shown.width() / 8, shown.height() / 8, -shown.width() / 8,
                                         -shown.height() / 8);
      int differing = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
          differing += painted.pixel(x, y) != (shown.pixel(x, y) | 0xff000000u);
      EXPECT_EQ(differing, 0) << "card " << i;
    }
  }

  test::TempFolder dir;
  std::unique_ptr<MainWindow> window;
};

TEST_F(DensityWindow, RunsAtTheScaleFactorItWasStartedWith) {
  EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), ExpectedRatio());
}

TEST_F(DensityWindow, DealtCardsAndBacksAreDrawnAtTheDevicePixelSize) {
  const qreal ratio = window->devicePixelRatioF();
  ExpectCardsAt(ratio, QSize(72, 100));  // the backs of a new game
  Deal();
  ASSERT_FALSE(window->game().hand().FaceDown[1]);
  ExpectCardsAt(ratio, QSize(72, 100));
  if (ratio == 2.0) {
    // A doubled 72 x 100 picture has no 2 x 2 block of two colours; a sharp card has many.
    EXPECT_GT(MixedBlocks(Card(1)->image()), 500);
  }
  window->ResizeCommand(Layout::k1280);
  ExpectCardsAt(ratio, QSize(144, 214));
  window->ResizeCommand(Layout::k800);
  ExpectCardsAt(ratio, QSize(90, 125));
}

TEST_F(DensityWindow, LedDigitsAreDrawnAtTheDevicePixelSizeWithoutSeams) {
  const qreal ratio = window->devicePixelRatioF();
  for (Layout layout : {Layout::k640, Layout::k800, Layout::k1024}) {
    window->ResizeCommand(layout);
    auto* cash = window->findChild<LedDisplay*>("Img_Pot");
    ASSERT_NE(cash, nullptr);
    const QImage painted = cash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize exact = cash->size() * ratio;
    EXPECT_EQ(painted.size(), exact);
    // The row is one picture with every cell on whole device pixels: painted as drawn, with
    // no column of anything but the cells' own black and digits.
    EXPECT_EQ(painted, cash->RowPicture(ratio).convertToFormat(QImage::Format_RGB32));
    // The digits themselves are drawn at that density: a "1000" at ratio 2 is no doubled copy.
    if (ratio == 2.0) {
      EXPECT_GT(MixedBlocks(painted), 20);
    }
  }
}

// Pixels of `colour` on the straight line from `from` to `to` (one of the two is fixed).
int PixelsOfColour(const QImage& img, QPoint from, QPoint to, QRgb colour) {
  int n = 0;
  const QPoint step(from.x() == to.x() ? 0 : 1, from.y() == to.y() ? 0 : 1);
  for (QPoint at = from; at.x() <= to.x() && at.y() <= to.y(); at += step)
    n += img.pixel(at) == colour;
  return n;
}

TEST_F(DensityWindow, NoSeamBetweenCardAndBevelNorBetweenDigitCells) {
  const qreal r = window->devicePixelRatioF();
  const auto device = [r](int v) { return static_cast<int>(std::floor(v * r)); };
  for (Layout layout : {Layout::k640, Layout::k800, Layout::k1024}) {
    window->ResizeCommand(layout);
    QApplication::processEvents();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i <= 5; ++i) {
      QWidget* panel = window->findChild<QWidget*>(QStringLiteral("Pan3D_Hand_%1").arg(i));
      const QRect p(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
      const QRgb table = shot.pixel(device(p.left()) - 2, device(p.center().y()));
      // From the panel's outer edge through its bevel into the middle of the card: bevel, then
      // card, never the table showing through between them.
      const int midY = device(p.center().y()), midX = device(p.center().x());
      EXPECT_EQ(PixelsOfColour(shot, {device(p.left()) + 1, midY}, {midX, midY}, table), 0)
          << "card " << i << " at layout " << int(layout);
      EXPECT_EQ(PixelsOfColour(shot, {midX, device(p.top()) + 1}, {midX, midY}, table), 0)
          << "card " << i << " at layout " << int(layout);
    }
    for (const char* name : {"Img_Pot", "Img_Bet", "Img_Credits"}) {
      auto* led = window->findChild<LedDisplay*>(name);
      const QRect d(led->mapTo(window.get(), QPoint(0, 0)), led->size());
      const QRgb face = shot.pixel(device(d.left()) - 1, device(d.center().y()));
      // Across the middle of the row, from its first cell to its last: black and digits only.
      const int y = device(d.center().y());
      EXPECT_EQ(PixelsOfColour(shot, {device(d.left()) + 1, y}, {device(d.right()) - 1, y}, face),
                0)
          << name << " at layout " << int(layout);
    }
  }
}

TEST(DensityDialogs, CardBacksTestCardsIconAndSplashAreDrawnAtTheDevicePixelSize) {
  test::TestApp();
  int chosen = 1;
  CardBackDialog backs(chosen, {});
  const qreal ratio = backs.devicePixelRatioF();
  ASSERT_DOUBLE_EQ(ratio, ExpectedRatio());
  for (int i = 1; i <= kCardBackCount; ++i) {
    auto* picture = backs.findChild<QLabel*>(QStringLiteral("Img_Cardback_%1").arg(i));
    ASSERT_NE(picture, nullptr);
    const QImage shown = picture->pixmap().toImage();
    EXPECT_EQ(shown.size(), DevicePictureSize(kDesignCardSize, ratio)) << i;
    EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio) << i;
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              CardBack(i, kDesignCardSize, ratio))
        << i;
    EXPECT_EQ(picture->size(), kDesignCardSize);
  }

  EffectSettings settings;
  settings.WipeNo = 14;
  SpecialEffectsDialog effects(
      SpecialEffectsDialog::List::kFast, settings,
      [](int code, QSize size, qreal r) { return CardFace(code, size, r); },
      [](QSize size, qreal r) { return CardBack(1, size, r); }, [] { return 0.5; });
  auto* sample = effects.findChild<WipeView*>("pic2");
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->image().size(), DevicePictureSize(SpecialEffectsDialog::kCardSize, ratio));
  effects.runTest();  // "Left to Right" onto the king of spades
  EXPECT_EQ(
      sample->image(),
      CardFace(13, SpecialEffectsDialog::kCardSize, ratio).convertToFormat(WipeView::kWipeFormat));
  EXPECT_EQ(sample->size(), SpecialEffectsDialog::kCardSize);

  AboutBox about(QStringLiteral("1.0"), {});
  const QImage icon = about.findChild<QLabel*>("picIcon")->pixmap().toImage();
  EXPECT_EQ(icon.size(), DevicePictureSize(QSize(32, 32), ratio));
  EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), ratio);

  SplashWindow splash(QStringLiteral("1.0"));
  const QImage picture = splash.findChild<QLabel*>("Image1")->pixmap().toImage();
  EXPECT_EQ(picture.size(), DevicePictureSize(QSize(110, 310), ratio));
  EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
  if (ratio == 2.0) {
    EXPECT_GT(MixedBlocks(picture), 1000);
  }
}

// Run with two offscreen screens, the second of ratio 2: the window moves there and its
// pictures follow.
TEST(DensityScreens, PicturesFollowTheWindowToAScreenOfAnotherDensity) {
  test::TestApp();
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "start with the two-screen offscreen configuration";
  QScreen* low =
      screens[0]->devicePixelRatio() < screens[1]->devicePixelRatio() ? screens[0] : screens[1];
  QScreen* high = low == screens[0] ? screens[1] : screens[0];
  test::TempFolder dir;
  SetProgramFolder(dir.path().string());
  MainWindow window;
  window.prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
  ASSERT_TRUE(window.Load());
  window.show();
  window.windowHandle()->setScreen(low);
  window.move(low->geometry().topLeft() + QPoint(20, 20));
  QApplication::processEvents();
  auto* card = window.findChild<WipeView*>("pic2_3");
  ASSERT_NE(card, nullptr);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(card->image().devicePixelRatio(), low->devicePixelRatio());

  window.windowHandle()->setScreen(high);
  window.move(high->geometry().topLeft() + QPoint(20, 20));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), high->devicePixelRatio());
  EXPECT_DOUBLE_EQ(card->image().devicePixelRatio(), high->devicePixelRatio());
  EXPECT_EQ(card->image().size(), DevicePictureSize(QSize(72, 100), high->devicePixelRatio()));
  EXPECT_EQ(card->size(), QSize(72, 100));
  auto* bet = window.findChild<LedDisplay*>("Img_Bet");
  EXPECT_EQ(bet->grab().toImage().size(), DevicePictureSize(bet->size(), high->devicePixelRatio()));

  // The dialogs' pictures follow too: the effect test card and the card backs.
  EffectSettings settings;
  SpecialEffectsDialog effects(
      SpecialEffectsDialog::List::kFast, settings,
      [](int code, QSize size, qreal r) { return CardFace(code, size, r); },
      [](QSize size, qreal r) { return CardBack(1, size, r); }, [] { return 0.5; });
  int chosen = 1;
  CardBackDialog backs(chosen, {});
  for (QWidget* dialog : {static_cast<QWidget*>(&effects), static_cast<QWidget*>(&backs)}) {
    dialog->show();
    dialog->windowHandle()->setScreen(low);
    dialog->move(low->geometry().topLeft() + QPoint(10, 10));
  }
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto* sample = effects.findChild<WipeView*>("pic2");
  auto* back = backs.findChild<QLabel*>("Img_Cardback_5");
  EXPECT_DOUBLE_EQ(sample->image().devicePixelRatio(), low->devicePixelRatio());
  EXPECT_DOUBLE_EQ(back->pixmap().devicePixelRatio(), low->devicePixelRatio());
  for (QWidget* dialog : {static_cast<QWidget*>(&effects), static_cast<QWidget*>(&backs)}) {
    dialog->windowHandle()->setScreen(high);
    dialog->move(high->geometry().topLeft() + QPoint(10, 10));
  }
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(sample->image(), CardBack(1, SpecialEffectsDialog::kCardSize, high->devicePixelRatio())
                                 .convertToFormat(WipeView::kWipeFormat));
  EXPECT_EQ(back->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            CardBack(5, kDesignCardSize, high->devicePixelRatio()));
}

}  // namespace
}  // namespace tarvolin
