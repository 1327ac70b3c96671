// tarvolin-tool cards: a contact sheet of every card picture and digit strip, to look at.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/card_pictures.h"
#include "effects/led_digits.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// Reads a size such as "72x100" and writes `size` only on success. The fourth conversion is there
// to fail: "72x100px" fills `extra`, sscanf returns 4 instead of 3, and the text is refused.
bool ParseSize(const std::string& text, QSize& size) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
    return false;
  }
  if (w < 8 || h < 8 || w > 1024 || h > 1024) return false;
  size = QSize(w, h);
  return true;
}

int Cards(const std::vector<std::string>& args) {
  QSize size = kDesignCardSize;
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--size" && i + 1 < args.size()) {
      if (!ParseSize(args[++i], size)) {
        std::fprintf(stderr, "cards: --size wants WxH, each 8..1024, e.g. 72x100\n");
        return 2;
      }
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else {
      std::fprintf(stderr, "cards: unknown argument '%s'\n", args[i].c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "cards: --out FILE.png is required\n");
    return 2;
  }
  // The sheet is drawn off screen; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so these locals are declared before it and
  // live as long as it does.
  int argc = 1;
  char name[] = "tarvolin-tool";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  const int gap = std::max(4, size.width() / 10);
  const int columns = 13;
  const int faceRows = 5;  // four suits, then the placeholder and the jokers
  const int backRows = 1;
  // The digit strips at the scale of the cards: 13 x 23 cells beside a 72 x 100 card.
  const QSize cell(std::max(4, size.width() * 13 / 72), std::max(6, size.height() * 23 / 100));
  const int stripW = cell.width() * kLedColumns, stripH = cell.height() * kLedRows;
  // The sheet is as wide as the wider of its two parts, 13 cards or three strips, each with a gap
  // on both sides. For 72 x 100 cards the gap is 7, so the card part needs 7 + 13 * 79 = 1034
  // pixels.
  const int sheetW = std::max(gap + columns * (size.width() + gap), gap + 3 * (stripW + gap));
  // Also the y of the first strip row: 7 + 6 * 107 = 649 for 72 x 100 cards.
  const int cardsH = gap + (faceRows + backRows) * (size.height() + gap);
  const int sheetH = cardsH + 2 * (stripH + gap);
  QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
  sheet.fill(QColor(0x00, 0x80, 0x00));
  QPainter p(&sheet);
  auto put = [&](int row, int col, const QImage& img) {
    p.drawImage(gap + col * (size.width() + gap), gap + row * (size.height() + gap), img);
  };
  // Thirteen codes fill a row: code 1 goes to row 0, column 0, code 14 starts row 1, and code 52
  // ends row 3 in column 12.
  for (int code = 1; code <= 52; ++code)
    put((code - 1) / 13, (code - 1) % 13, CardFace(code, size));
  put(4, 0, CardFace(kPlaceholderPicture, size));
  put(4, 1, CardFace(53, size));
  put(4, 2, CardFace(54, size));
  for (int back = 1; back <= kCardBackCount; ++back) put(5, back - 1, CardBack(back, size));
  for (int e = 0; e < kLedStripElements; ++e) {
    const int x = gap + e * (stripW + gap);
    p.drawImage(x, cardsH, DrawLedStrip(LedStrip::kDigits, e, cell));
    p.drawImage(x, cardsH + stripH + gap, DrawLedStrip(LedStrip::kPunctuation, e, cell));
  }
  // Painting ends here, so the painter has let go of the sheet before it is saved.
  p.end();
  if (!sheet.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "cards: cannot write '%s'\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d\n", out.c_str(), sheetW, sheetH);
  return 0;
}

// Constructed during static initialization, so the command is in the table before main looks it
// up.
CommandRegistration reg("cards",
                        "cards --size WxH --out FILE.png   contact sheet of the card pictures",
                        &Cards);

}  // namespace
}  // namespace tarvolin::tool
