#include "effects/wipe_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "wipe_fixture.h"

namespace tarvolin {
namespace {

using test::IsNew;
using test::kOld;
using test::NewPixel;
using test::Op;
using test::OpKind;
using test::RecordingSurface;
using test::SeededRandom;

std::vector<int> AllEffects() {
  std::vector<int> r;
  for (int n = 0; n < 64; ++n)
    if (HasWipeRoutine(n)) r.push_back(n);
  return r;
}

struct QSizeLike {
  int w, h;
};

bool Moves(int n) { return n >= 54 && n <= 59; }  // stretches and squeezes

EffectSettings Factors(int sf, int df = 1) {
  EffectSettings s;
  s.SizeFactor = static_cast<int16_t>(sf);
  s.DelayFactor = static_cast<int16_t>(df);
  return s;
}

TEST(WipeEngine, FiftyEightEffectsWithCaptions) {
  EXPECT_EQ(AllEffects().size(), 58u);
  for (int n : {0, 30, 31, 32, 62, 63}) EXPECT_FALSE(HasWipeRoutine(n)) << n;
  EXPECT_EQ(WipeCaption(0), "No Effect");
  EXPECT_EQ(WipeCaption(32), "No Effect");
  EXPECT_EQ(WipeCaption(31), "Random Effect Every Deal/Draw");
  EXPECT_EQ(WipeCaption(62), "Random Effect Every Card");
  EXPECT_EQ(WipeCaption(14), "Left to Right");
  EXPECT_EQ(WipeCaption(52), "Double Diagonal L2R 2 Pass ");
  EXPECT_EQ(WipeCaption(61), "Drop Paint");
  EXPECT_EQ(WipeCaption(64), "");
  EXPECT_EQ(WipeFamily(47), "random blocks");
}

TEST(WipeEngine, NumbersWithoutARoutinePaintNothing) {
  for (int n : {0, 30, 31, 32, 62, 63, 64, -1, 1000}) {
    RecordingSurface s(72, 100);
    PlayWipe(s, n, Factors(1), SeededRandom(1));
    EXPECT_EQ(s.calls, 0) << n;
    EXPECT_EQ(s.OldPixels(), 72 * 100) << n;
  }
}

// Every effect ends, on the card shape, a landscape picture and every layout's card, at every
// Size Factor; all but the stretches and squeezes end with each pixel either old or the new
// picture's pixel of that very place, and the stretches show only new or old pixels.
TEST(WipeEngine, EveryEffectEndsAndPaintsOnlyTheNewPicture) {
  const std::vector<std::pair<int, int>> sizes = {
      {72, 100}, {90, 125}, {116, 160}, {144, 214}, {100, 72}};
  for (auto [w, h] : sizes) {
    for (int sf = 1; sf <= 5; ++sf) {
      for (int n : AllEffects()) {
        SCOPED_TRACE(testing::Message() << "effect " << n << " " << w << "x" << h << " SF " << sf);
        RecordingSurface s(w, h, 0);
        ASSERT_NO_THROW(PlayWipe(s, n, Factors(sf), SeededRandom(7)));
        EXPECT_EQ(s.waits > 0, n != 61);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const uint32_t v = s.destination().at(x, y);
            if (Moves(n) ? !(v == kOld || IsNew(v)) : !(v == kOld || v == NewPixel(x, y))) ++wrong;
          }
        EXPECT_EQ(wrong, 0);
        if (!Moves(n)) {
          EXPECT_LT(s.OldPixels(), w * h / 4);
        }
      }
    }
  }
}

// How many pixels of a 72 x 100 card each effect leaves to the completing copy, per Size
// Factor 1..5. Effects 24, 25 and 47 draw at random but cover the same pixels whatever comes.
const std::map<int, std::array<int, 5>> kLeftOver = {
#include "wipe_leftover_table.inc"
};

TEST(WipeEngine, PixelsLeftToTheCompletingCopy) {
  std::ostringstream actual;
  bool same = true;
  for (int n : AllEffects()) {
    std::array<int, 5> row{};
    for (int sf = 1; sf <= 5; ++sf) {
      RecordingSurface s(72, 100, 0);
      PlayWipe(s, n, Factors(sf), SeededRandom(static_cast<uint32_t>(n * 10 + sf)));
      row[static_cast<size_t>(sf - 1)] = static_cast<int>(s.OldPixels());
    }
    actual << "    {" << n << ", {" << row[0] << ", " << row[1] << ", " << row[2] << ", " << row[3]
           << ", " << row[4] << "}},\n";
    auto it = kLeftOver.find(n);
    if (it == kLeftOver.end() || it->second != row) same = false;
  }
  EXPECT_TRUE(same) << "actual table:\n" << actual.str();
  // The one the arithmetic makes plain: nearest(72 / 5) = 14 columns of 5 leave 2 of 100.
  EXPECT_EQ(kLeftOver.at(14)[4], 200);
}

std::vector<std::array<int, 4>> Rects(const RecordingSurface& s, OpKind k) {
  std::vector<std::array<int, 4>> r;
  for (const Op& op : s.Of(k)) r.push_back({op.a[0], op.a[1], op.a[2], op.a[3]});
  return r;
}

TEST(WipeEngine, CountsAndFirstStepsOfTheCatalogue) {
  struct Case {
    int effect, w, h, sf, df;
    OpKind kind;
    size_t count;                           // calls of that kind
    int64_t waits;                          // -1: not checked
    int32_t unitsEach;                      // units of every wait
    std::vector<std::array<int, 4>> first;  // first calls of that kind: x, y, w, h
  };
  const std::vector<Case> cases = {
      // 34 strips of 3 rows: even ones down from the top, odd ones (33, 31 ...) up from the bottom.
      {1,
       72,
       100,
       3,
       1,
       OpKind::kPaint,
       34,
       34,
       500,
       {{0, 0, 72, 3}, {0, 99, 72, 3}, {0, 6, 72, 3}, {0, 93, 72, 3}}},
      // Two passes: all even strips top-down, then the odd ones bottom-up.
      {2, 72, 100, 3, 1, OpKind::kPaint, 34, 34, 500, {{0, 0, 72, 3}, {0, 6, 72, 3}}},
      {14, 72, 100, 5, 1, OpKind::kPaint, 14, 14, 100, {{0, 0, 5, 100}, {5, 0, 5, 100}}},
      {15, 72, 100, 5, 2, OpKind::kPaint, 14, 14, 200, {{65, 0, 5, 100}, {60, 0, 5, 100}}},
      // 101 frames one pixel apart, from fully above the picture down to its place.
      {16, 72, 100, 4, 3, OpKind::kPut, 101, 101, 180, {{0, -100, 0, 0}, {0, -99, 0, 0}}},
      {19, 72, 100, 1, 1, OpKind::kPut, 73, 73, 60, {{72, 0, 0, 0}, {71, 0, 0, 0}}},
      // 37 frames along the diagonal: x by 2, y by 100 / 36, rounded.
      {20,
       72,
       100,
       1,
       1,
       OpKind::kPut,
       37,
       37,
       400,
       {{-72, -100, 0, 0}, {-70, -97, 0, 0}, {-68, -94, 0, 0}}},
      // Slats of 4 x SF, pitch 25 rows, growing a row per step.
      {26,
       72,
       100,
       1,
       1,
       OpKind::kPaint,
       100,
       25,
       600,
       {{0, 0, 72, 1}, {0, 25, 72, 1}, {0, 50, 72, 1}, {0, 75, 72, 1}, {0, 0, 72, 2}}},
      // Drop Paint: 51 falls of 2-row strips, 1326 copies, never a wait, at any factors.
      {61, 72, 100, 1, 1, OpKind::kCopy, 1326, 0, 0, {{0, 0, 72, 2}}},
      {61, 72, 100, 5, 50, OpKind::kCopy, 1326, 0, 0, {{0, 0, 72, 2}}},
      // Stretch Out: from a 2 x 2 rectangle at the centre, 50 frames, 49 waits.
      {54, 72, 100, 5, 1, OpKind::kStretch, 50, 49, 100, {{36, 50, 2, 2}, {35, 49, 4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "effect " << c.effect << " SF " << c.sf << " DF " << c.df);
    RecordingSurface s(c.w, c.h);
    PlayWipe(s, c.effect, Factors(c.sf, c.df), SeededRandom(3));
    const auto rects = Rects(s, c.kind);
    EXPECT_EQ(rects.size(), c.count);
    EXPECT_EQ(s.waits, c.waits);
    for (const Op& op : s.Of(OpKind::kWait)) EXPECT_EQ(op.a[0], c.unitsEach);
    for (size_t i = 0; i < c.first.size() && i < rects.size(); ++i) {
      auto want = c.first[i];
      auto got = rects[i];
      if (c.kind == OpKind::kPut) got[2] = got[3] = 0;
      EXPECT_EQ(got, want) << "call " << i;
    }
  }
}

TEST(WipeEngine, SlideFromTopMovesOnePixelAFrame) {
  RecordingSurface s(72, 100);
  PlayWipe(s, 16, Factors(1), SeededRandom(1));
  const auto puts = s.Of(OpKind::kPut);
  ASSERT_EQ(puts.size(), 101u);
  for (size_t i = 0; i < puts.size(); ++i) EXPECT_EQ(puts[i].a[1], -100 + static_cast<int>(i));
  EXPECT_EQ(s.OldPixels(), 0);
}

TEST(WipeEngine, StretchOutEndsOnTheWholePicture) {
  for (auto [w, h] :
       std::vector<std::pair<int, int>>{{72, 100}, {90, 125}, {116, 160}, {144, 214}}) {
    RecordingSurface s(w, h);
    PlayWipe(s, 54, Factors(3), SeededRandom(1));
    ASSERT_FALSE(s.ops.empty());
    const Op& last = s.ops.back();
    EXPECT_EQ(last.kind, OpKind::kStretch);
    EXPECT_EQ((std::array<int, 4>{last.a[0], last.a[1], last.a[2], last.a[3]}),
              (std::array<int, 4>{0, 0, w, h}));
    EXPECT_EQ(s.destination(), s.source()) << w << "x" << h;
  }
}

TEST(WipeEngine, SpiralOutFirstColumnDependsOnSizeFactor) {
  // 72 x 100: SF 1 gives blocks of 2, k = 7 and a first column of 2k + 3 = 17 blocks;
  // SF 2 gives blocks of 4, k = 2 and 3k + 2 = 8 blocks.
  for (auto [sf, blocks] : std::vector<std::pair<int, int>>{{1, 17}, {2, 8}}) {
    RecordingSurface s(72, 100);
    PlayWipe(s, 46, Factors(sf), SeededRandom(1));
    const auto paints = Rects(s, OpKind::kPaint);
    int run = 0;
    while (run < static_cast<int>(paints.size()) && paints[run][0] == paints[0][0]) ++run;
    EXPECT_EQ(run, blocks) << "SF " << sf;
  }
}

TEST(WipeEngine, FactorsOutOfRangeCountAsTheNearestEnd) {
  // Only a hand-edited settings file or game file holds such values.
  struct Case {
    int effect, sf, df, likeSf, likeDf;
  };
  for (const Case& c : {Case{47, 200, 1, 5, 1}, Case{5, 0, 1, 1, 1}, Case{5, -3, 1, 1, 1},
                        Case{34, 30000, 30000, 5, 50}, Case{14, 2, 0, 2, 1}, Case{14, 2, -7, 2, 1},
                        Case{53, 1, 51, 1, 50}}) {
    RecordingSurface out(72, 100, 0), in(72, 100, 0);
    PlayWipe(out, c.effect, Factors(c.sf, c.df), SeededRandom(5));
    PlayWipe(in, c.effect, Factors(c.likeSf, c.likeDf), SeededRandom(5));
    EXPECT_EQ(out.calls, in.calls) << c.effect << " " << c.sf << " " << c.df;
    EXPECT_EQ(out.totalUnits, in.totalUnits) << c.effect << " " << c.sf << " " << c.df;
    EXPECT_EQ(out.destination(), in.destination());
  }
}

// The waits of a run, in units of the run's own scale.
class ScaledUnitsSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  void BeginEffect(double unitScale) override {
    scale = unitScale;
    ++begun;
  }
  void Copy(int dx, int dy, int w, int h, int sx, int sy) override {
    RecordingSurface::Copy(dx, dy, w, h, sx, sy);
    totalUnits += kCopyPaceUnits;
  }
  void EndEffect() override { ++ended; }
  double scale = 0;
  int begun = 0, ended = 0;
};

TEST(WipeEngine, EveryEffectTakesTheReferenceTimeOnEveryCardSize) {
  // The step counts grow with the card; the unit shrinks by as much, so the same effect takes
  // as long on a 144 x 214 card as on a 72 x 100 one.
  for (QSizeLike size : {QSizeLike{72, 100}, QSizeLike{90, 125}, QSizeLike{116, 160},
                         QSizeLike{144, 214}, QSizeLike{36, 50}}) {
    for (int n : AllEffects()) {
      for (int sf : {1, 3, 5}) {
        ScaledUnitsSurface reference(72, 100, 0), here(size.w, size.h, 0);
        PlayWipe(reference, n, Factors(sf, 2), SeededRandom(3));
        PlayWipe(here, n, Factors(sf, 2), SeededRandom(3));
        ASSERT_EQ(here.begun, 1);
        ASSERT_EQ(here.ended, 1);
        EXPECT_EQ(reference.scale, 1.0);
        EXPECT_GT(reference.totalUnits, 0) << n;
        EXPECT_EQ(reference.totalUnits, WipeUnits(n, 72, 100, Factors(sf, 2))) << n;
        EXPECT_NEAR(here.scale * static_cast<double>(here.totalUnits),
                    static_cast<double>(reference.totalUnits),
                    1e-6 * static_cast<double>(reference.totalUnits))
            << n << " at " << size.w << "x" << size.h << " Size Factor " << sf;
      }
    }
  }
  EXPECT_EQ(WipeUnits(0, 72, 100, Factors(1)), 0);
  EXPECT_EQ(WipeUnits(14, 0, 100, Factors(1)), 0);
}

TEST(WipeEngine, DelayFactorIsReadAtEveryWait) {
  EffectSettings settings = Factors(1, 1);
  RecordingSurface s(72, 100);
  s.onWait = [&] { settings.DelayFactor = 4; };
  PlayWipe(s, 14, settings, SeededRandom(1));
  const auto waits = s.Of(OpKind::kWait);
  ASSERT_EQ(waits.size(), 72u);
  EXPECT_EQ(waits[0].a[0], 100);
  EXPECT_EQ(waits[1].a[0], 400);
  EXPECT_EQ(settings.SizeFactor, 1);
}

// ---- choosing the effect ----

std::set<int> Draws(EffectSettings settings, int count, uint32_t seed) {
  DealWipeState deal;
  auto rnd = SeededRandom(seed);
  std::set<int> seen;
  for (int i = 0; i < count; ++i) seen.insert(PickWipe(settings, deal, rnd));
  return seen;
}

std::set<int> Range(int from, int to) {
  std::set<int> r;
  for (int n = from; n <= to; ++n) r.insert(n);
  return r;
}

TEST(PickWipe, RandomModesDrawFromTheirLists) {
  std::set<int> all;
  for (int n : AllEffects()) all.insert(n);
  EffectSettings s;
  s.WipeNo = 30;
  s.FastEffects = true;
  EXPECT_EQ(Draws(s, 5000, 1), Range(1, 29));
  s.FastEffects = false;
  s.SlowEffects = true;  // the slow list's switch does not concern the fast list's mode
  EXPECT_EQ(Draws(s, 8000, 2), all);
  s.WipeNo = 62;
  EXPECT_EQ(Draws(s, 5000, 3), Range(33, 61));
  s.SlowEffects = false;
  s.FastEffects = true;
  EXPECT_EQ(Draws(s, 8000, 4), all);

  // The dialogs' Test button: any of the 58 whatever the list switches say.
  std::set<int> tested;
  auto rnd = SeededRandom(6);
  for (int i = 0; i < 8000; ++i) tested.insert(DrawRandomWipe(-1, s, rnd));
  EXPECT_EQ(tested, all);
}

TEST(PickWipe, FixedNumbersAndNoEffectPassThrough) {
  for (int n : {0, 1, 17, 29, 32, 33, 61}) {
    EffectSettings s;
    s.WipeNo = static_cast<int16_t>(n);
    EXPECT_EQ(Draws(s, 20, 1), std::set<int>{n});
  }
}

TEST(PickWipe, EveryDealModeKeepsOneEffectPerDealOrDraw) {
  for (int mode : {31, 63}) {
    EffectSettings s;
    s.WipeNo = static_cast<int16_t>(mode);
    s.SlowEffects = true;
    DealWipeState deal;
    auto rnd = SeededRandom(9);
    std::set<int> perDeal;
    for (int round = 0; round < 40; ++round) {
      StartDealOrDraw(s, deal);
      EXPECT_TRUE(deal.NewDealPending);
      std::set<int> cards;
      const int count = round % 2 == 0 ? 5 : 2;  // a deal, then a draw replacing two cards
      for (int i = 0; i < count; ++i) {
        cards.insert(PickWipe(s, deal, rnd));
        deal.NewDealPending = false;  // the card display clears it once a card is painted
      }
      ASSERT_EQ(cards.size(), 1u);
      EXPECT_TRUE(HasWipeRoutine(*cards.begin()));
      perDeal.insert(*cards.begin());
    }
    EXPECT_GT(perDeal.size(), 5u);  // a fresh draw for each deal and draw
  }
  // Other modes never arm the per-deal draw.
  EffectSettings fixed;
  fixed.WipeNo = 30;
  DealWipeState deal;
  StartDealOrDraw(fixed, deal);
  EXPECT_FALSE(deal.NewDealPending);
}

}  // namespace
}  // namespace tarvolin
