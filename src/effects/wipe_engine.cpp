/*
 * Turns an effect number into a finished transition: the number indexes a table, the row's size
 * rule and the Size Factor give the routine its grain, and the routine paints and waits through a
 * WipeSurface. On a card of other than the reference size, the same routine is first run on a
 * surface that only adds up waits, for both sizes, and the ratio reaches BeginEffect ahead of the
 * first step. The choice of a random effect is separate: StartDealOrDraw raises a flag in the
 * caller's DealWipeState, PickWipe draws while it is up, and the code that shows the card lowers
 * it after painting. Nothing is remembered here between calls except the constant table.
 */
#include "effects/wipe_engine.h"

#include <algorithm>
#include <array>
#include <memory>

#include "effects/wipe_routines.h"

namespace tarvolin {
namespace {

using wipes::Nearest;

// How a catalogue row derives its size arguments from the Size Factor and the picture.
enum class Size {
  kSF,          // SF
  kHeight,      // H
  kWidth,       // W
  kHalfWidth,   // W \ 2
  kFourSF,      // 4 x SF
  kBlock,       // b, b with b = 2 x SF
  kWideBlock,   // 4 x SF wide, 2 x SF high
  kTallBlock,   // 2 x SF wide, 4 x SF high
  kOne,         // a fixed step of one pixel
  kHalfHeight,  // nearest(H / 2)
};

// One effect's row. The delay is a base that Canvas::wait multiplies by the Delay Factor, so 500
// at factor 3 waits 1500 units. A null routine is what marks a number as having nothing to play.
struct Entry {
  const char* caption;
  const char* family;
  Size size;
  int delay;
  wipes::Routine routine;
};

// Indexed by effect number 0..63; rows without a routine are the "No Effect" and random
// options of the two lists.
const std::array<Entry, 64>& Catalogue() {
  using namespace wipes;
  // The position of a row is its effect number, so inserting or moving one renumbers the effects
  // after it and breaks the kNoEffect and kRandom constants. A row left out at the end would still
  // compile, but with null captions, which WipeCaption cannot turn into a string.
  static const std::array<Entry, 64> table = {{
      {"No Effect", "", Size::kSF, 0, nullptr},
      {"Horizontal 1 Pass Blind", "blind", Size::kSF, 500, Blind},
      {"Horizontal 2 Pass Blind", "blind", Size::kSF, 500, Blind},
      {"Vertical 1 Pass Blind", "blind", Size::kSF, 500, Blind},
      {"Vertical 2 Pass Blind", "blind", Size::kSF, 500, Blind},
      {"Implode", "converging bands", Size::kSF, 400, Implode},
      {"Horizontal Double Fill 1 Pass", "double fill", Size::kSF, 100, DoubleFill},
      {"Vertical Double Fill 1 Pass", "double fill", Size::kSF, 100, DoubleFill},
      {"Horizontal Center In", "centre in/out", Size::kSF, 100, CentreInOut},
      {"Vertical Center In", "centre in/out", Size::kSF, 100, CentreInOut},
      {"Horizontal Center Out", "centre in/out", Size::kSF, 100, CentreInOut},
      {"Vertical Center Out", "centre in/out", Size::kSF, 100, CentreInOut},
      {"Bottom to Top", "sweep", Size::kSF, 150, Sweep},
      {"Top to Bottom", "sweep", Size::kSF, 150, Sweep},
      {"Left to Right", "sweep", Size::kSF, 100, Sweep},
      {"Right to Left", "sweep", Size::kSF, 100, Sweep},
      {"Slide From Top", "slide", Size::kHeight, 60, Slide},
      {"Slide From Bottom", "slide", Size::kHeight, 60, Slide},
      {"Slide From Left", "slide", Size::kWidth, 60, Slide},
      {"Slide From Right", "slide", Size::kWidth, 60, Slide},
      {"Diagonal Left 2 Right Down Slide", "diagonal slide", Size::kHalfWidth, 400, DiagonalSlide},
      {"Diagonal Left 2 Right Up Slide", "diagonal slide", Size::kHalfWidth, 400, DiagonalSlide},
      {"Diagonal Right 2 Left Down Slide", "diagonal slide", Size::kHalfWidth, 400, DiagonalSlide},
      {"Diagonal Right 2 Left Up Slide", "diagonal slide", Size::kHalfWidth, 400, DiagonalSlide},
      {"Random Horizontal Stripes", "random stripes", Size::kSF, 100, RandomStripes},
      {"Random Vertical Stripes", "random stripes", Size::kSF, 100, RandomStripes},
      {"Horizontal Venetian Blind", "venetian blind", Size::kFourSF, 600, VenetianBlind},
      {"Vertical Venetian Blind", "venetian blind", Size::kFourSF, 600, VenetianBlind},
      {"Cross", "cross", Size::kSF, 400, Cross},
      {"Reverse Cross", "cross", Size::kSF, 400, ReverseCross},
      {"Random Effect Every Card", "", Size::kSF, 0, nullptr},
      {"Random Effect Every Deal/Draw", "", Size::kSF, 0, nullptr},
      {"No Effect", "", Size::kSF, 0, nullptr},
      {"Diagonal Left 2 Right 1 Pass", "diagonal sweep", Size::kBlock, 500, DiagonalSweep},
      {"Diagonal Left 2 Right 2 Pass", "diagonal sweep", Size::kBlock, 1200, DiagonalSweep},
      {"Diagonal Right 2 Left 1 Pass", "diagonal sweep", Size::kBlock, 500, DiagonalSweep},
      {"Diagonal Right 2 Left 2 Pass", "diagonal sweep", Size::kBlock, 1200, DiagonalSweep},
      {"Diagonal Up Left 2 Right 1 Pass", "diagonal sweep", Size::kBlock, 500, DiagonalSweep},
      {"Diagonal Up Left 2 Right 2 Pass", "diagonal sweep", Size::kBlock, 1200, DiagonalSweep},
      {"Diagonal Up Right 2 Left 1 Pass", "diagonal sweep", Size::kBlock, 500, DiagonalSweep},
      {"Diagonal Up Right 2 Left 2 Pass", "diagonal sweep", Size::kBlock, 1200, DiagonalSweep},
      {"Left and Right Stripes", "interleaved stripes", Size::kWideBlock, 1, InterleavedStripes},
      {"Up and Down Stripes", "interleaved stripes", Size::kTallBlock, 1, InterleavedStripes},
      {"UniDirectional Lines", "dotted diagonals", Size::kBlock, 50, DottedDiagonals},
      {"BiDirectional Lines", "dotted diagonals", Size::kBlock, 50, DottedDiagonals},
      {"Spiral In", "spiral", Size::kBlock, 4, SpiralIn},
      {"Spiral Out", "spiral", Size::kBlock, 20, SpiralOut},
      {"Random Blocks", "random blocks", Size::kBlock, 1, RandomBlocks},
      {"Left and Right Blocks", "serpentine blocks", Size::kBlock, 5, SerpentineBlocks},
      {"Up and Down Blocks", "serpentine blocks", Size::kBlock, 5, SerpentineBlocks},
      {"Double Diagonal L2R 1 Pass", "double diagonal", Size::kBlock, 1000, DoubleDiagonal},
      {"Double Diagonal R2L 1 Pass", "double diagonal", Size::kBlock, 1000, DoubleDiagonal},
      {"Double Diagonal L2R 2 Pass ", "double diagonal", Size::kBlock, 2000, DoubleDiagonal},
      {"Double Diagonal R2L 2 Pass", "double diagonal", Size::kBlock, 2000, DoubleDiagonal},
      {"Stretch Out", "stretch", Size::kOne, 100, StretchOut},
      {"Stretch In", "stretch", Size::kOne, 100, StretchIn},
      {"Vertical Squeeze", "squeeze", Size::kSF, 5, Squeeze},
      {"Vertical Stretch", "stretch", Size::kSF, 100, StretchBand},
      {"Horizontal Squeeze", "squeeze", Size::kSF, 5, Squeeze},
      {"Horizontal Stretch", "stretch", Size::kSF, 100, StretchBand},
      {"Diamond", "diamond", Size::kBlock, 1, Diamond},
      {"Drop Paint", "drop", Size::kHalfHeight, 0, DropPaint},
      {"Random Effect Every Card", "", Size::kSF, 0, nullptr},
      {"Random Effect Every Deal/Draw", "", Size::kSF, 0, nullptr},
  }};
  return table;
}

// The null routine cannot serve as this test, since the "No Effect" rows have one too, and
// PickWipe must return those numbers unchanged instead of drawing.
bool IsRandomMode(int n) {
  return n == kRandomEveryCardFast || n == kRandomEveryDealFast || n == kRandomEveryCardSlow ||
         n == kRandomEveryDealSlow;
}

}  // namespace

// The range is tested before the table is read: the array's index is unchecked, and a negative
// number cast to size_t would land far outside it.
bool HasWipeRoutine(int effect) {
  return effect >= 0 && effect < 64 && Catalogue()[static_cast<size_t>(effect)].routine != nullptr;
}

// Captions are no unique key: 0 and 32 share one, and so do 30 and 62, and 31 and 63.
std::string WipeCaption(int effect) {
  if (effect < 0 || effect >= 64) return {};
  return Catalogue()[static_cast<size_t>(effect)].caption;
}

std::string WipeFamily(int effect) {
  if (effect < 0 || effect >= 64) return {};
  return Catalogue()[static_cast<size_t>(effect)].family;
}

namespace {

// A hand-edited settings file or game file may hold a Size Factor out of range: a grain of zero
// pixels would never advance, and one of hundreds paints the card in one block. It is limited
// where it enters the effect (the Delay Factor at every wait); the settings are left alone.
int BoundedSizeFactor(const EffectSettings& settings) {
  // A Size Factor of 0 counts as 1 and one of 9 as 5. The explicit int lets the setting and its
  // limits differ in type, which std::clamp would otherwise reject.
  return std::clamp<int>(settings.SizeFactor, kMinSizeFactor, kMaxSizeFactor);
}

// Both the visible run and the counting run pass through here, so they get the same sizes and
// delay base; a size worked out anywhere else would put the pace out of step with the painting.
void Run(WipeSurface& surface, const Entry& e, int effect, const EffectSettings& settings,
         const RandomSource& rnd) {
  const int W = surface.Width(), H = surface.Height();
  const int sf = BoundedSizeFactor(settings);
  // The second size stays 0 for the rules that set only one.
  int s1 = sf, s2 = 0;
  switch (e.size) {
    case Size::kSF:
      s1 = sf;
      break;
    case Size::kHeight:
      s1 = H;
      break;
    case Size::kWidth:
      s1 = W;
      break;
    case Size::kHalfWidth:
      // A card one pixel wide would halve to 0, so the step is kept at 1 or more.
      s1 = std::max(1, W / 2);
      break;
    case Size::kFourSF:
      s1 = 4 * sf;
      break;
    case Size::kBlock:
      s1 = s2 = 2 * sf;
      break;
    case Size::kWideBlock:
      // With a Size Factor of 3 the block is 12 wide and 6 high; the tall block swaps the two.
      s1 = 4 * sf, s2 = 2 * sf;
      break;
    case Size::kTallBlock:
      s1 = 2 * sf, s2 = 4 * sf;
      break;
    case Size::kOne:
      s1 = 1;
      break;
    case Size::kHalfHeight:
      // Halves go to the even neighbour: a height of 101 gives 50, and 103 gives 52.
      s1 = Nearest(H / 2.0);
      break;
  }
  // The values must stay in the order of Canvas's fields. The settings are held by reference, so a
  // Delay Factor changed during the run counts from the next wait, while the sizes above are fixed
  // for the whole run.
  wipes::Canvas canvas{surface, settings, rnd, W, H, e.delay};
  e.routine(canvas, effect, s1, s2);
}

// Paints nothing and adds up the waits, with copies that are steps of their own counted as
// kCopyPaceUnits.
class CountingSurface : public WipeSurface {
 public:
  CountingSurface(int w, int h) : w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void Paint(int, int, int, int) override {}
  void Put(int, int) override {}
  void Stretch(int, int, int, int, StretchFrom, int, int, int, int) override {}
  void Copy(int, int, int, int, int, int) override { units += kCopyPaceUnits; }
  // Negative waits count as nothing, as in WipePacer::Wait, so the total matches the schedule.
  void Wait(int32_t u) override { units += std::max<int32_t>(0, u); }
  // A single wait can reach 2000 x 50 = 100,000 units, so some 21,500 of them would overflow 32
  // bits.
  int64_t units = 0;

 private:
  int w_, h_;
};

// The count of waits never depends on the random numbers drawn, only on the geometry; a
// generator of its own keeps the game's sequence untouched.
RandomSource CountingRandom() {
  // The state is held through a shared pointer so that the lambda can advance it and its copies
  // continue one sequence. The fixed seed makes every count start from the same numbers.
  auto state = std::make_shared<uint32_t>(12345u);
  return [state] {
    *state = *state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, and dividing by 2 to the 24th gives a value from 0 up to,
    // but never reaching, 1.
    return (*state >> 8) / 16777216.0;
  };
}

}  // namespace

// Runs the whole routine without painting, so it costs a full pass over the effect's steps. The
// result depends on the current Size Factor and Delay Factor as well as on the card.
int64_t WipeUnits(int effect, int w, int h, const EffectSettings& settings) {
  if (!HasWipeRoutine(effect) || w <= 0 || h <= 0) return 0;
  CountingSurface counter(w, h);
  Run(counter, Catalogue()[static_cast<size_t>(effect)], effect, settings, CountingRandom());
  return counter.units;
}

double WipeUnitScale(int effect, int w, int h, const EffectSettings& settings) {
  // Both counts would be equal here, so the two counting runs are spared.
  if (w == kReferenceCardWidth && h == kReferenceCardHeight) return 1.0;
  const int64_t here = WipeUnits(effect, w, h, settings);
  const int64_t reference = WipeUnits(effect, kReferenceCardWidth, kReferenceCardHeight, settings);
  // A count can be 0: a row with delay base 0, such as Drop Paint, adds nothing through
  // Canvas::wait. The plain unit is then kept, which also avoids dividing by zero.
  if (here <= 0 || reference <= 0) return 1.0;
  // If the reference card takes 2000 units and this one 4000, the scale is 0.5: twice the units at
  // half the length.
  return static_cast<double>(reference) / static_cast<double>(here);
}

void PlayWipe(WipeSurface& surface, int effect, const EffectSettings& settings,
              const RandomSource& rnd) {
  if (!HasWipeRoutine(effect)) return;
  const int W = surface.Width(), H = surface.Height();
  // Leaving before BeginEffect means that an empty card or a number without a routine never opens
  // a run on the surface.
  if (W <= 0 || H <= 0) return;
  // The scale is worked out once, from the settings as they are now; a Delay Factor changed later
  // alters the waits but not the scale.
  surface.BeginEffect(WipeUnitScale(effect, W, H, settings));
  Run(surface, Catalogue()[static_cast<size_t>(effect)], effect, settings, rnd);
  surface.EndEffect();
}

// Only raises the flag. In other modes it is left as it is, and DealWipe keeps its old number
// until PickWipe draws again.
void StartDealOrDraw(const EffectSettings& settings, DealWipeState& state) {
  if (settings.WipeNo == kRandomEveryDealFast || settings.WipeNo == kRandomEveryDealSlow)
    state.NewDealPending = true;
}

int DrawRandomWipe(int wipeNo, const EffectSettings& settings, const RandomSource& rnd) {
  // Each list heeds only its own setting: in a fast-list mode SlowEffects has no influence, and
  // the reverse.
  const bool fastList = wipeNo == kRandomEveryCardFast || wipeNo == kRandomEveryDealFast;
  const bool slowList = wipeNo == kRandomEveryCardSlow || wipeNo == kRandomEveryDealSlow;
  int r;
  // Draws again until the number has a routine, which also evens out the odds. Rounding rnd() * 30
  // gives 0 to 30, where the two ends are half as likely as the rest, but both are rejected, so 1
  // to 29 remain equally likely. For example, 0.5 gives 15, while 0.01 gives 0 and is redrawn. The
  // slow list yields 32 to 61 and rejects 32. A redraw takes another number from rnd.
  do {
    if (fastList && settings.FastEffects)
      r = Nearest(rnd() * 30);
    else if (slowList && settings.SlowEffects)
      r = wipes::Floor(30 * rnd() + 32);
    else
      r = Nearest(rnd() * 63);
  } while (!HasWipeRoutine(r));
  return r;
}

int PickWipe(const EffectSettings& settings, DealWipeState& state, const RandomSource& rnd) {
  const int n = settings.WipeNo;
  // A fixed choice is returned unchecked; PlayWipe ignores a number without a routine.
  if (!IsRandomMode(n)) return n;
  if (n == kRandomEveryCardFast || n == kRandomEveryCardSlow)
    return DrawRandomWipe(n, settings, rnd);
  // The flag stays up here, so a second call before the card is painted draws afresh and replaces
  // the first number. The cast loses nothing, as no drawn number exceeds 61.
  if (state.NewDealPending) state.DealWipe = static_cast<int16_t>(DrawRandomWipe(n, settings, rnd));
  // With no deal or draw started yet this is the initial 0, so the card appears without an effect.
  return state.DealWipe;
}

}  // namespace tarvolin
