#include "effects/wipe_display.h"

#include <gtest/gtest.h>

#include <set>

#include "support/qt_app.h"
#include "wipe_fixture.h"

namespace tarvolin {
namespace {

QImage Solid(QSize size, QRgb colour) {
  QImage img(size, WipeView::kWipeFormat);
  img.fill(colour);
  return img;
}

int PixelsOf(const QImage& img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
  return n;
}

const QRgb kBack = qRgb(0, 0, 200), kFace = qRgb(200, 0, 0);

TEST(ShowWithEffect, CompletesTheCardOnlyAtTheNaturalSize) {
  test::TestApp();
  struct Case { int w, h, wipe; bool natural; int backLeft; };
  // Left to Right at Size Factor 5: 23 columns of 5 cover 115 of 116 pixels.
  for (const Case& c : {Case{72, 100, 14, true, 0}, Case{116, 160, 14, false, 160},
                        Case{116, 160, 0, false, 0}, Case{72, 100, 32, true, 0}}) {
    WipeView card;
    card.setImage(Solid({c.w, c.h}, kBack));
    card.show();
    EffectSettings settings;
    settings.WipeNo = static_cast<int16_t>(c.wipe);
    settings.SizeFactor = 5;
    DealWipeState deal;
    EXPECT_EQ(ShowWithEffect(Solid({c.w, c.h}, kFace), card, c.natural, settings, deal,
                             test::SeededRandom(1)),
              c.wipe);
    EXPECT_EQ(PixelsOf(card.image(), kBack), c.backLeft) << c.w << "x" << c.h << " " << c.wipe;
    EXPECT_EQ(PixelsOf(card.image(), kFace), c.w * c.h - c.backLeft);
  }
}

TEST(ShowWithEffect, OneEffectForAllCardsOfADeal) {
  test::TestApp();
  EffectSettings settings;  // the default, one random effect per deal or draw
  DealWipeState deal;
  auto rnd = test::SeededRandom(4);
  std::set<int> used;
  StartDealOrDraw(settings, deal);
  for (int card = 0; card < 5; ++card) {
    WipeView view;
    view.setImage(Solid({72, 100}, kBack));
    used.insert(ShowWithEffect(Solid({72, 100}, kFace), view, true, settings, deal, rnd));
    EXPECT_FALSE(deal.NewDealPending);
    EXPECT_EQ(PixelsOf(view.image(), kFace), 72 * 100);
  }
  EXPECT_EQ(used.size(), 1u);
}

}  // namespace
}  // namespace tarvolin
