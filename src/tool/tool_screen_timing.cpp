// tarvolin-tool screen-timing: every card transition and the exploding window, on a real window
// of the display, timed against their nominal durations.
#include <time.h>

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/card_pictures.h"
#include "effects/explode_window.h"
#include "effects/wipe_delay.h"
#include "effects/wipe_display.h"
#include "effects/wipe_engine.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

using Clock = std::chrono::steady_clock;

// The card sizes of the four window layouts, 640 x 480 to 1280 x 1024.
struct CardSize {
  int w, h;
};
constexpr std::array<CardSize, 4> kLayoutCards = {{{72, 100}, {90, 125}, {116, 160}, {144, 214}}};

// Processor time of the whole process, all threads together, so a share of the wall-clock time
// computed from it can exceed 100 %.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One measurement, in seconds. A nominal time of 2.0 and a measured 2.1 give a deviation of 0.05,
// that is 5 % too slow; a negative one means too fast. The guards return 0 where the division
// would have a zero divisor.
struct Timing {
  double nominal = 0, seconds = 0, cpu = 0;
  double deviation() const { return nominal > 0 ? seconds / nominal - 1 : 0; }
  double cpuShare() const { return seconds > 0 ? cpu / seconds : 0; }
};

// Shows `window` and lets the display server map and expose it before anything is timed.
void ShowAndSettle(QWidget& window) {
  // The wait ends as soon as the window is exposed, or after two seconds, in which case the timing
  // goes ahead anyway. The handle is tested for null first because a widget has none until its
  // native window exists.
  window.show();
  const auto until = Clock::now() + std::chrono::seconds(2);
  while (Clock::now() < until &&
         (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()))
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  // A few more rounds handle events that arrive just after the exposure, so that they do not fall
  // into the timed part.
  for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Plays one effect from `back` to `face` on a window that is already shown, and measures it. The
// caller must have called ShowAndSettle first, or the mapping of the window would count as part of
// the effect.
Timing TimeEffect(WipeView& card, const QImage& back, const QImage& face, int effect,
                  const EffectSettings& base, const RandomSource& rnd) {
  // The back is on show before the clocks start, so its painting is not measured.
  card.setImage(back);
  card.present();
  EffectSettings settings = base;
  settings.WipeNo = static_cast<int16_t>(effect);
  // A fresh state for each run, so that nothing is carried over from the effect timed before.
  DealWipeState deal;
  Timing t;
  // The nominal time is computed for the reference card size, not for the size of `card`, so all
  // layouts are held to the same duration for an effect.
  t.nominal =
      std::chrono::duration<double>(
          kWipeDelayUnit * WipeUnits(effect, kReferenceCardWidth, kReferenceCardHeight, settings))
          .count();
  // The processor clock is read before the wall clock starts and again after it has stopped, so
  // its interval encloses the timed one and adds only the cost of the clock calls.
  const double cpu = ProcessCpuSeconds();
  const auto start = Clock::now();
  ShowWithEffect(face, card, settings, deal, rnd);
  t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  t.cpu = ProcessCpuSeconds() - cpu;
  // Events left over from the effect are handled after both readings and do not count.
  QApplication::processEvents();
  return t;
}

// Times the explosion of a dialog that has not been shown. Size, position and style are settled
// beforehand, so that this work stays out of the measurement. The nominal time grows in proportion
// to `steps`.
Timing TimeExplode(int steps) {
  QDialog dialog;
  dialog.resize(380, 160);
  dialog.move(200, 200);
  dialog.ensurePolished();
  Timing t;
  t.nominal = std::chrono::duration<double>(kExplodeStepTime * steps).count();
  const double cpu = ProcessCpuSeconds();
  const auto start = Clock::now();
  ExplodeWindow(dialog, steps);
  t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  t.cpu = ProcessCpuSeconds() - cpu;
  return t;
}

int ScreenTiming(const std::vector<std::string>& args) {
  int sizeFactor = 1, delayFactor = 1;
  // Each --effect adds a number, and they run in the order given. If it stays empty, all numbers
  // from 1 to 61 that have a wipe routine are run.
  std::vector<int> only;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> int {
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      return std::stoi(args[++i]);
    };
    if (a == "--size-factor")
      sizeFactor = next();
    else if (a == "--delay-factor")
      delayFactor = next();
    else if (a == "--effect")
      only.push_back(next());
    else
      throw std::runtime_error("unexpected argument '" + a + "'");
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    throw std::runtime_error("needs a display (run it under Xvfb, see scripts/measure_effects.sh)");
  qunsetenv("TARVOLIN_INSTANT");
  // Set unconditionally, unlike in the commands that draw off screen, since a real window is
  // wanted here. It must come before the QApplication, which chooses its platform plugin when
  // constructed.
  qputenv("QT_QPA_PLATFORM", "xcb");
  int argc = 1;
  char name[] = "tarvolin-tool";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  EffectSettings settings;
  settings.SizeFactor = static_cast<int16_t>(sizeFactor);
  settings.DelayFactor = static_cast<int16_t>(delayFactor);
  // The fixed seed gives each run of the program the same random sequence, which keeps runs with
  // the same arguments comparable. Within a run the sequence goes on from one effect and layout to
  // the next.
  auto gen = std::make_shared<std::mt19937>(7);
  const RandomSource rnd = [gen] { return (*gen)() / 4294967296.0; };
  std::vector<int> effects = only;
  if (effects.empty())
    for (int n = 1; n <= 61; ++n)
      if (HasWipeRoutine(n)) effects.push_back(n);

  std::printf(
      "Size Factor %d, Delay Factor %d, device-pixel ratio %g; each effect painted on a shown "
      "window of the display at each layout's card size: the effect's wall-clock time in ms "
      "(completing copy and last showing included), its deviation from the nominal "
      "time, and the program's processor time as a share of it.\n\n",
      sizeFactor, delayFactor, app.devicePixelRatio());
  std::printf("| No. | Caption | Nominal ms |");
  for (const CardSize& c : kLayoutCards) std::printf(" %dx%d |", c.w, c.h);
  std::printf("\n|---|---|---|");
  for (size_t i = 0; i < kLayoutCards.size(); ++i) std::printf("---|");
  std::printf("\n");
  // Flushed here and after each row, so that progress can be followed even when the output goes to
  // a pipe or file.
  std::fflush(stdout);

  // Totals for one card size over all effects; the deviation is kept without its sign.
  struct Summary {
    double worstDeviation = 0, worstCpu = 0, seconds = 0, cpu = 0, nominal = 0;
    int within = 0;
  };
  std::vector<Summary> summary(kLayoutCards.size());
  std::vector<std::unique_ptr<WipeView>> cards;
  std::vector<QImage> backs, faces;
  // Each window is shown once before its pictures are made, because the device-pixel ratio is
  // asked of the window on its screen. Index i then means the same layout in `cards`, `backs`,
  // `faces`, `summary` and kLayoutCards.
  for (const CardSize& c : kLayoutCards) {
    const QSize size(c.w, c.h);
    auto card = std::make_unique<WipeView>();
    card->setWindowTitle("Tarvolin timing");
    card->setImage(CardBack(1, size));
    card->move(40, 40);
    ShowAndSettle(*card);
    // At the screen's pixel density, as the table draws them (QT_SCALE_FACTOR=2 times the
    // effects on a 200 % screen).
    const qreal ratio = card->devicePixelRatioF();
    backs.push_back(CardBack(1, size, ratio));
    faces.push_back(CardFace(13, size, ratio));
    card->hide();
    cards.push_back(std::move(card));
  }
  for (int n : effects) {
    std::string row;
    double nominal = 0;
    for (size_t i = 0; i < kLayoutCards.size(); ++i) {
      WipeView& card = *cards[i];
      // Only the window being timed is shown; it is hidden again before the next layout's turn.
      ShowAndSettle(card);
      const Timing t = TimeEffect(card, backs[i], faces[i], n, settings, rnd);
      card.hide();
      QApplication::processEvents();
      // The same for every layout, so the last one can stand for the whole row.
      nominal = t.nominal;
      Summary& s = summary[i];
      const double dev = t.deviation();
      s.worstDeviation = std::max(s.worstDeviation, std::abs(dev));
      s.worstCpu = std::max(s.worstCpu, t.cpuShare());
      s.seconds += t.seconds;
      s.cpu += t.cpu;
      s.nominal += t.nominal;
      // Adds 1 or 0. The 2 ms allowance is for short effects: a nominal 10 ms that takes 11.5 ms
      // is 15 % off but still counts as within.
      s.within += std::abs(dev) <= 0.10 || std::abs(t.seconds - t.nominal) < 0.002;
      char cell[64];
      std::snprintf(cell, sizeof cell, " %.1f (%+.1f%%) cpu %.0f%% |", 1000 * t.seconds, 100 * dev,
                    100 * t.cpuShare());
      row += cell;
    }
    std::printf("| %d | \"%s\" | %.1f |%s\n", n, WipeCaption(n).c_str(), 1000 * nominal,
                row.c_str());
    std::fflush(stdout);
  }

  std::printf(
      "\n| Card size | Effects within 10 %% (or 2 ms) | Worst deviation | All effects: "
      "seconds (nominal) | Processor time / duration: all, worst effect |\n"
      "|---|---|---|---|---|\n");
  for (size_t i = 0; i < kLayoutCards.size(); ++i) {
    // The overall processor share is total processor time over total duration, so long effects
    // weigh more in it than short ones; the worst share comes from a single effect.
    const Summary& s = summary[i];
    std::printf("| %dx%d | %d of %zu | %.1f %% | %.2f (%.2f) | %.0f %%, %.0f %% |\n",
                kLayoutCards[i].w, kLayoutCards[i].h, s.within, effects.size(),
                100 * s.worstDeviation, s.seconds, s.nominal, 100 * s.cpu / s.seconds,
                100 * s.worstCpu);
  }

  std::printf(
      "\n| Exploding window | Seconds (nominal) | Processor time / duration |\n"
      "|---|---|---|\n");
  for (int steps : {200, 2000}) {
    const Timing t = TimeExplode(steps);
    std::printf("| %d steps, 380 x 160 | %.3f (%.3f) | %.0f %% |\n", steps, t.seconds, t.nominal,
                100 * t.cpuShare());
  }
  return 0;
}

CommandRegistration reg("screen-timing",
                        "screen-timing [--size-factor S] [--delay-factor D] [--effect N ...]"
                        "   every effect on a window of the display ($DISPLAY), timed",
                        &ScreenTiming);

}  // namespace
}  // namespace tarvolin::tool
