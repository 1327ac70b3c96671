// The cache in front of the card painters: one picture per number and size.
#include <map>
#include <tuple>

#include "effects/card_paint.h"
#include "effects/card_pictures.h"

namespace tarvolin {
namespace {

// Layouts ask for a handful of sizes; an effect or the dialogs may ask for a few more. Past this
// many sizes the cache starts afresh rather than growing without bound.
constexpr size_t kMaxCachedSizes = 8;

enum class Kind { kFace, kBack };

struct Cache {
  std::map<std::tuple<int, int>, std::map<std::tuple<Kind, int>, QImage>> bySize;

  QImage Get(Kind kind, int number, QSize size, QImage (*draw)(int, QSize)) {
    const auto sizeKey = std::make_tuple(size.width(), size.height());
    auto it = bySize.find(sizeKey);
    if (it == bySize.end()) {
      if (bySize.size() >= kMaxCachedSizes) bySize.clear();
      it = bySize.emplace(sizeKey, std::map<std::tuple<Kind, int>, QImage>{}).first;
    }
    auto& pictures = it->second;
    const auto key = std::make_tuple(kind, number);
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    QImage img = draw(number, size);
    if (!img.isNull()) pictures.emplace(key, img);
    return img;
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

QImage CardFace(int code, QSize size) {
  if (!card_paint::UsableCardSize(size)) return {};
  if (code < 0 || code > kLastFacePicture) code = kPlaceholderPicture;
  return TheCache().Get(Kind::kFace, code, size, &DrawCardFace);
}

QImage CardBack(int backNumber, QSize size) {
  if (!card_paint::UsableCardSize(size)) return {};
  return TheCache().Get(Kind::kBack, ValidCardBack(backNumber), size, &DrawCardBack);
}

int ValidCardBack(int backNumber) {
  return backNumber >= 1 && backNumber <= kCardBackCount ? backNumber : kDefaultCardBack;
}

void ClearCardPictureCache() { TheCache().bySize.clear(); }

}  // namespace tarvolin
