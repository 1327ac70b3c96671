#include "effects/wipe_display.h"

#include <gtest/gtest.h>

#include <set>

#include "app/layout.h"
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

// Effects such as the diagonal sweeps at Size Factor 5, or "Left to Right" whose grain does not
// divide the card, leave pixels of the old picture; the card must still end on the new one.
TEST(ShowWithEffect, EveryEffectEndsOnTheNewPictureAtEveryLayoutAndSizeFactor) {
  test::TestApp();
  int effects = 0;
  for (const LayoutInfo& layout : kLayouts) {
    const QSize size = layout.card;
    const QImage back = Solid(size, kBack), face = Solid(size, kFace);
    for (int wipe = 0; wipe < 64; ++wipe) {
      if (!HasWipeRoutine(wipe) && wipe != kNoEffectFast && wipe != kNoEffectSlow) continue;
      for (int sf = 1; sf <= 5; ++sf) {
        WipeView card;
        card.setImage(back);
        EffectSettings settings;
        settings.WipeNo = static_cast<int16_t>(wipe);
        settings.SizeFactor = static_cast<int16_t>(sf);
        DealWipeState deal;
        EXPECT_EQ(ShowWithEffect(face, card, settings, deal, test::SeededRandom(sf)), wipe);
        ASSERT_EQ(card.image().size(), size);
        EXPECT_EQ(PixelsOf(card.image(), kFace), size.width() * size.height())
            << layout.caption << " effect " << wipe << " Size Factor " << sf;
        ++effects;
      }
    }
  }
  EXPECT_EQ(effects, 4 * 60 * 5);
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
    used.insert(ShowWithEffect(Solid({72, 100}, kFace), view, settings, deal, rnd));
    EXPECT_FALSE(deal.NewDealPending);
    EXPECT_EQ(PixelsOf(view.image(), kFace), 72 * 100);
  }
  EXPECT_EQ(used.size(), 1u);
}

}  // namespace
}  // namespace tarvolin
