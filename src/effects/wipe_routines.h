// The effect routines behind PlayWipe and the canvas they share; internal to the engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/effect_settings.h"
#include "effects/wipe_engine.h"
#include "effects/wipe_surface.h"

namespace tarvolin::wipes {

// Rounds to the nearest integer, halves to the even neighbour (as the effects' geometry was
// laid out), independently of the floating-point rounding mode.
inline int Nearest(double v) {
  const double f = std::floor(v);
  const double frac = v - f;
  double r = f;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1;
  return static_cast<int>(r);
}

// Largest integer not above v.
inline int Floor(double v) { return static_cast<int>(std::floor(v)); }

// What a routine paints with: the surface, the settings (read at the moment of use), the
// random generator and the routine's delay base.
struct Canvas {
  WipeSurface& surface;
  const EffectSettings& settings;
  const RandomSource& rnd;
  int W;
  int H;
  int d;  // delay base

  void paint(int x, int y, int w, int h) { surface.Paint(x, y, w, h); }
  void put(int x, int y) { surface.Put(x, y); }
  // Delay Factor is read here, at every wait, so a change applies at once; a value out of range
  // (only a hand-edited file holds one) counts as the nearest end, so no card takes hours.
  void wait() {
    const int df = std::clamp<int>(settings.DelayFactor, kMinDelayFactor, kMaxDelayFactor);
    surface.Wait(static_cast<int32_t>(d) * df);
  }
  double Rnd() { return rnd(); }
};

// Every routine gets the effect number (to tell the members of its family apart) and the size
// arguments of its catalogue row; most use only the first.
using Routine = void (*)(Canvas& c, int number, int s1, int s2);

void Blind(Canvas& c, int number, int s, int);
void Implode(Canvas& c, int number, int s, int);
void DoubleFill(Canvas& c, int number, int s, int);
void CentreInOut(Canvas& c, int number, int s, int);
void Sweep(Canvas& c, int number, int s, int);
void Slide(Canvas& c, int number, int s, int);
void DiagonalSlide(Canvas& c, int number, int s, int);
void RandomStripes(Canvas& c, int number, int s, int);
void VenetianBlind(Canvas& c, int number, int p, int);
void Cross(Canvas& c, int number, int s, int);
void ReverseCross(Canvas& c, int number, int s, int);

void DiagonalSweep(Canvas& c, int number, int bw, int bh);
void InterleavedStripes(Canvas& c, int number, int bw, int bh);
void DottedDiagonals(Canvas& c, int number, int b, int);
void SpiralIn(Canvas& c, int number, int b, int);
void SpiralOut(Canvas& c, int number, int b, int);
void RandomBlocks(Canvas& c, int number, int b, int);
void SerpentineBlocks(Canvas& c, int number, int b, int);
void DoubleDiagonal(Canvas& c, int number, int bw, int bh);
void StretchOut(Canvas& c, int number, int, int);
void StretchIn(Canvas& c, int number, int, int);
void Squeeze(Canvas& c, int number, int s, int);
void StretchBand(Canvas& c, int number, int s, int);
void Diamond(Canvas& c, int number, int bw, int bh);
void DropPaint(Canvas& c, int number, int s, int);

}  // namespace tarvolin::wipes
