// Transitions on pictures drawn for high-density screens: the effect's geometry stays in the
// picture's logical pixels, and every copy moves the matching device pixels of the full-density
// source.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/card_pictures.h"
#include "effects/wipe_view.h"
#include "support/qt_app.h"
#include "wipe_fixture.h"

namespace tarvolin {
namespace {

using test::kOld;
using test::MakeNew;
using test::NewPixel;

std::vector<int> AllEffects() {
  std::vector<int> effects;
  for (int n = 0; n < 64; ++n)
    if (HasWipeRoutine(n)) effects.push_back(n);
  return effects;
}

EffectSettings Settings(int sizeFactor) {
  EffectSettings s;
  s.SizeFactor = static_cast<int16_t>(sizeFactor);
  s.DelayFactor = 1;
  return s;
}

struct LogicalRun {
  PixelImage result;       // which logical pixels end new, and from where
  bool stretches = false;  // whether the effect squeezes or stretches the picture
};

// The effect at the logical size, on the test pictures.
LogicalRun LogicalResult(int effect, int w, int h, int sizeFactor) {
  test::RecordingSurface s(w, h);
  PlayWipe(s, effect, Settings(sizeFactor), test::SeededRandom(7));
  LogicalRun run{s.destination()};
  for (const test::Op& op : s.ops) run.stretches |= op.kind == test::OpKind::kStretch;
  return run;
}

// For each device pixel: what it must hold when the logical pixel it belongs to ended as
// `logical` shows: the device picture's own pixel where the logical one is new and in place,
// the old picture's where it is old. A stretched copy samples the full-density source afresh,
// so where a stretch put a pixel only "new, from somewhere" is checked (`isNew`); `moved`
// counts the logical pixels a stretch left out of place.
template <typename NewAt, typename OldAt, typename Got, typename IsNew>
int Mismatches(const LogicalRun& run, const DeviceGrid& g, NewAt newAt, OldAt oldAt, Got got,
               IsNew isNew, int* moved) {
  const PixelImage& logical = run.result;
  int bad = 0;
  for (int y = 0; y < logical.height(); ++y)
    for (int x = 0; x < logical.width(); ++x) {
      const uint32_t v = logical.at(x, y);
      const bool old = v == kOld, inPlace = v == NewPixel(x, y);
      if (!old && !inPlace) ++*moved;
      for (int Y = g.Y(y); Y < g.Y(y + 1); ++Y)
        for (int X = g.X(x); X < g.X(x + 1); ++X) {
          if (old)
            bad += got(X, Y) != oldAt(X, Y);
          else if (run.stretches)
            bad += !isNew(got(X, Y));
          else
            bad += got(X, Y) != newAt(X, Y);
        }
    }
  return bad;
}

TEST(WipeDensity, EveryEffectPaintsTheLogicalGeometryWithEveryDevicePixel) {
  struct Case {
    int w, h;
    double ratio;
    int sizeFactor;
  };
  for (const Case& c : {Case{72, 100, 2.0, 1}, Case{72, 100, 2.0, 5}, Case{90, 125, 1.5, 3},
                        Case{116, 160, 1.25, 2}, Case{72, 100, 1.75, 4}}) {
    const int dw = static_cast<int>(std::lround(c.w * c.ratio));
    const int dh = static_cast<int>(std::lround(c.h * c.ratio));
    const DeviceGrid g{c.w, c.h, dw, dh};
    for (int effect : AllEffects()) {
      const LogicalRun logical = LogicalResult(effect, c.w, c.h, c.sizeFactor);
      MemoryWipeSurface s(MakeNew(dw, dh), PixelImage(dw, dh, kOld), {}, {c.w, c.h});
      EXPECT_EQ(s.Width(), c.w);
      EXPECT_EQ(s.Height(), c.h);
      PlayWipe(s, effect, Settings(c.sizeFactor), test::SeededRandom(7));
      int moved = 0;
      const int bad = Mismatches(
          logical, g, [](int X, int Y) { return NewPixel(X, Y); }, [](int, int) { return kOld; },
          [&](int X, int Y) { return s.destination().at(X, Y); }, &test::IsNew, &moved);
      EXPECT_EQ(bad, 0) << "effect " << effect << " at " << c.ratio << ", SF " << c.sizeFactor;
      if (!logical.stretches) {
        EXPECT_EQ(moved, 0) << "effect " << effect;
      }
    }
  }
}

TEST(WipeDensity, EveryEffectAtRatioTwoEndsOnTheFullDensityCard) {
  test::TestApp();
  const QSize logical(72, 100);
  const QImage face = CardFace(13, logical, 2.0).convertToFormat(WipeView::kWipeFormat);
  const QImage back = CardBack(1, logical, 2.0).convertToFormat(WipeView::kWipeFormat);
  ASSERT_EQ(face.size(), QSize(144, 200));
  const DeviceGrid g{72, 100, 144, 200};
  for (int sizeFactor : {1, 5}) {
    for (int effect : AllEffects()) {
      const LogicalRun mask = LogicalResult(effect, 72, 100, sizeFactor);
      WipeView card;
      card.setImage(back);
      ASSERT_EQ(card.logicalSize(), logical);
      {
        ViewWipeSurface surface(face, card);
        PlayWipe(surface, effect, Settings(sizeFactor), test::SeededRandom(7));
      }
      const QImage& got = card.image();
      ASSERT_EQ(got.size(), face.size());
      EXPECT_DOUBLE_EQ(got.devicePixelRatio(), 2.0);
      int moved = 0, leftOld = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 72; ++x) leftOld += mask.result.at(x, y) != NewPixel(x, y);
      const int bad = Mismatches(
          mask, g, [&](int X, int Y) { return face.pixel(X, Y); },
          [&](int X, int Y) { return back.pixel(X, Y); },
          [&](int X, int Y) { return got.pixel(X, Y); }, [](QRgb) { return true; }, &moved);
      EXPECT_EQ(bad, 0) << "effect " << effect << ", SF " << sizeFactor;
      // Where the effect ends with the whole card in place, it ends on exactly the
      // full-density face, not on a doubled copy of the small one.
      if (leftOld == 0) {
        EXPECT_EQ(got, face) << "effect " << effect << ", SF " << sizeFactor;
      }
    }
  }
}

TEST(WipeDensity, DeviceEdgesTileWithoutSeamsAtFractionalRatios) {
  // Neighbouring strips share their mapped edge, and the far edge is the device picture's.
  for (const DeviceGrid g : {DeviceGrid{72, 100, 90, 125}, DeviceGrid{72, 100, 108, 150},
                             DeviceGrid{90, 125, 158, 219}, DeviceGrid{13, 23, 16, 29}}) {
    EXPECT_EQ(g.X(0), 0);
    EXPECT_EQ(g.X(g.logicalWidth), g.deviceWidth);
    EXPECT_EQ(g.Y(g.logicalHeight), g.deviceHeight);
    for (int x = -g.logicalWidth; x < 2 * g.logicalWidth; ++x) {
      EXPECT_LE(g.X(x), g.X(x + 1));
      EXPECT_GE(g.X(x + 1) - g.X(x), g.deviceWidth / g.logicalWidth);
      EXPECT_LE(g.X(x + 1) - g.X(x), (g.deviceWidth + g.logicalWidth - 1) / g.logicalWidth);
    }
    EXPECT_EQ(g.X(-g.logicalWidth), -g.deviceWidth);  // a slide's first frame lies just outside
  }
}

}  // namespace
}  // namespace tarvolin
