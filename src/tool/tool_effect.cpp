// tarvolin-tool effect: renders one card transition, with the game's card pictures, to a PNG per
// step.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "effects/card_pictures.h"
#include "effects/wipe_engine.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// Accepts `text` only if std::stoi consumes all of it and the value lies in lo..hi. "12x" stops
// after two of three characters and is refused; otherwise it would pass as 12. `what` names the
// argument in the message of the exception.
int ParseInt(const std::string& text, int lo, int hi, const char* what) {
  size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
    // std::stoi throws both for text without a number and for one too large for int; zero
    // characters used sends both to the common error below.
    used = 0;
  }
  if (used == 0 || used != text.size() || v < lo || v > hi)
    throw std::runtime_error(std::string(what) + " must be a whole number from " +
                             std::to_string(lo) + " to " + std::to_string(hi) + ", not '" + text +
                             "'");
  return v;
}

// Copies a picture pixel by pixel after converting it to 32-bit premultiplied ARGB, which is what
// makes reading each row as uint32_t valid. The result has the picture's device pixels, whatever
// its device-pixel ratio.
PixelImage ToPixelImage(const QImage& picture) {
  const QImage q = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  PixelImage img(q.width(), q.height());
  for (int y = 0; y < q.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
    for (int x = 0; x < q.width(); ++x) img.set(x, y, row[x]);
  }
  return img;
}

// The reverse of ToPixelImage: the pixel values are taken over unchanged, so they must be
// premultiplied ARGB already.
QImage ToQImage(const PixelImage& img) {
  QImage q(img.width(), img.height(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(q.scanLine(y));
    for (int x = 0; x < img.width(); ++x) row[x] = img.at(x, y);
  }
  return q;
}

// Checks the arguments before it creates the folder or starts Qt. Errors are thrown, and main
// turns them into a message and exit code 1.
int RenderEffect(const std::vector<std::string>& args) {
  int effect = -1, width = kDesignCardSize.width(), height = kDesignCardSize.height();
  int sizeFactor = 1;
  double ratio = 1.0;
  // The king of spades turning up over the default back, unless told otherwise.
  int card = 13, back = kDefaultCardBack;
  std::string frames;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves `i` past it, so it must be called
    // just once for each option. The value may look like an option itself: in "--card --back",
    // "--back" is taken as the card and ParseInt refuses it.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
      return args[++i];
    };
    if (a == "--size") {
      const std::string v = value();
      const auto x = v.find_first_of("xX");
      if (x == std::string::npos) throw std::runtime_error("--size takes WxH, not '" + v + "'");
      // The split is at the first x, so "72x100x3" leaves "100x3" for the height, which ParseInt
      // refuses.
      width = ParseInt(v.substr(0, x), 1, kMaxCardPictureSide, "the width");
      height = ParseInt(v.substr(x + 1), 1, kMaxCardPictureSide, "the height");
    } else if (a == "--frames") {
      frames = value();
    } else if (a == "--card") {
      card = ParseInt(value(), kPlaceholderPicture, kLastFacePicture, "--card");
    } else if (a == "--back") {
      back = ParseInt(value(), 1, kCardBackCount, "--back");
    } else if (a == "--size-factor") {
      sizeFactor = ParseInt(value(), 1, 5, "--size-factor");
    } else if (a == "--ratio") {
      const std::string v = value();
      size_t used = 0;
      try {
        ratio = std::stod(v, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // The range test is written as a negation so that NaN, which std::stod can read from "nan",
      // fails it too.
      if (used == 0 || used != v.size() || !(ratio >= 1.0 && ratio <= 4.0))
        throw std::runtime_error("--ratio must be a number from 1 to 4, not '" + v + "'");
    } else if (effect < 0 && !a.empty() && a[0] != '-') {
      // Only one plain word is taken; once `effect` is set, a second one ends in the error below.
      effect = ParseInt(a, 0, 63, "the effect number");
    } else {
      throw std::runtime_error("unexpected argument '" + a + "'");
    }
  }
  if (effect < 0) throw std::runtime_error("give the effect number (0..63)");
  if (frames.empty()) throw std::runtime_error("give the folder for the frames with --frames DIR");
  std::filesystem::create_directories(frames);
  // The card pictures are drawn with fonts, off screen; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "tarvolin-tool";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  EffectSettings settings;
  settings.SizeFactor = static_cast<int16_t>(sizeFactor);
  int count = 0;
  auto save = [&](const PixelImage& img, const std::string& file_name) {
    const std::string path = (std::filesystem::path(frames) / file_name).string();
    if (!ToQImage(img).save(QString::fromStdString(path), "PNG"))
      throw std::runtime_error("cannot write " + path);
  };
  const QSize size(width, height);
  // At a ratio above 1 the pictures have the device pixels of a high-density screen and the
  // effect keeps the geometry of the logical size.
  MemoryWipeSurface surface(ToPixelImage(CardFace(card, size, ratio)),
                            ToPixelImage(CardBack(back, size, ratio)),
                            [&](const PixelImage& dst, int32_t) {
                              // The frame number is also the counter: names start at
                              // frame_00000.png, and `count` ends as the number of frames for the
                              // summary line.
                              char file[32];
                              std::snprintf(file, sizeof file, "frame_%05d.png", count++);
                              save(dst, file);
                            },
                            {width, height});
  // The generator is held by a shared pointer so that copies of the callback continue one sequence
  // instead of each repeating it. The seed differs from run to run, so effects that draw random
  // numbers may give different frames.
  auto gen = std::make_shared<std::mt19937>(std::random_device{}());
  // Dividing a 32-bit draw by 2^32 gives a value from 0 up to, but not including, 1.
  PlayWipe(surface, effect, settings,
           [gen] { return static_cast<double>((*gen)()) / 4294967296.0; });
  // Saves the destination as it stands after the effect has returned, under its own name and
  // outside the frame count.
  save(surface.destination(), "final.png");
  char density[32] = "";
  if (ratio != 1.0) std::snprintf(density, sizeof density, " (ratio %g)", ratio);
  std::printf("%d \"%s\": card %d over back %d at %dx%d%s, %d frames and final.png in %s\n", effect,
              WipeCaption(effect).c_str(), card, back, width, height, density, count,
              frames.c_str());
  return 0;
}

CommandRegistration reg(
    "effect",
    "effect N --size WxH --frames DIR [--card CODE] [--back N] [--size-factor S]"
    " [--ratio R]   card CODE 0..54 (13, the king of spades) turning up over"
    " back 1..12, at device-pixel ratio R (1..4)",
    &RenderEffect);

}  // namespace
}  // namespace tarvolin::tool
