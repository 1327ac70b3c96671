// The cache in front of the card painters: one picture per number and size.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "effects/card_paint.h"
#include "effects/card_pictures.h"

namespace tarvolin {
namespace {

// Layouts ask for a handful of sizes; an effect or the dialogs may ask for a few more. Past this
// many sizes the cache starts afresh rather than growing without bound.
constexpr size_t kMaxCachedSizes = 12;

enum class Kind { kFace, kBack };

struct Cache {
  // Keyed by device size and ratio: the same device size at two ratios is one drawing with two
  // logical sizes.
  std::map<std::tuple<int, int, qreal>, std::map<std::tuple<Kind, int>, QImage>> bySize;

  QImage Get(Kind kind, int number, QSize size, qreal ratio, QImage (*draw)(int, QSize)) {
    const auto sizeKey = std::make_tuple(size.width(), size.height(), ratio);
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
    if (img.isNull()) return img;
    img.setDevicePixelRatio(ratio);
    pictures.emplace(key, img);
    return img;
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

qreal UsableRatio(qreal ratio) { return ratio > 0 && ratio <= 16 ? ratio : 1.0; }

QSize DevicePictureSize(QSize logical, qreal ratio) {
  ratio = UsableRatio(ratio);
  // Rounded up (less a hair for the ratio's own rounding error): a picture placed on whole
  // device pixels then always reaches the far edges of its widget.
  const auto side = [ratio](int v) {
    return std::max(1, static_cast<int>(std::ceil(v * ratio - 1e-3)));
  };
  return {side(logical.width()), side(logical.height())};
}

QImage CardFace(int code, QSize size, qreal ratio) {
  if (!card_paint::UsableCardSize(size)) return {};
  if (code < 0 || code > kLastFacePicture) code = kPlaceholderPicture;
  const QSize device = DevicePictureSize(size, ratio);
  if (!card_paint::UsableCardSize(device)) return {};
  return TheCache().Get(Kind::kFace, code, device, UsableRatio(ratio), &DrawCardFace);
}

QImage CardBack(int backNumber, QSize size, qreal ratio) {
  if (!card_paint::UsableCardSize(size)) return {};
  const QSize device = DevicePictureSize(size, ratio);
  if (!card_paint::UsableCardSize(device)) return {};
  return TheCache().Get(Kind::kBack, ValidCardBack(backNumber), device, UsableRatio(ratio),
                        &DrawCardBack);
}

int ValidCardBack(int backNumber) {
  return backNumber >= 1 && backNumber <= kCardBackCount ? backNumber : kDefaultCardBack;
}

void ClearCardPictureCache() { TheCache().bySize.clear(); }

}  // namespace tarvolin
