// The card picture store: the 54 card faces, the placeholder and the 12 card backs, at any size.
#pragma once

#include <QImage>
#include <QSize>

namespace tarvolin {

// The size the cards were designed for (the 640 x 480 layout); every picture is drawn afresh
// at the size asked for instead of being stretched from this one.
inline constexpr QSize kDesignCardSize{72, 100};

// Face pictures: 1..54 are the card codes (see core/card.h), 0 is the placeholder (a small
// computer screen) that no card code selects.
inline constexpr int kPlaceholderPicture = 0;
inline constexpr int kLastFacePicture = 54;

// Back pictures are numbered 1..kCardBackCount; 1 is the default.
inline constexpr int kCardBackCount = 12;
inline constexpr int kDefaultCardBack = 1;

// Pictures are never larger than this on either side; a larger or empty size gives a null image.
inline constexpr int kMaxCardPictureSide = 4096;

// The face of picture `code` at `size`, from the cache. A code outside 0..54 gives the
// placeholder. The image is ARGB32 premultiplied: the rounded corners are transparent so that
// the panel behind the card shows through them.
//
// `ratio` is the screen's device-pixel ratio: the picture is drawn afresh at
// DevicePictureSize(size, ratio) and carries the ratio, so that Qt shows it at `size` logical
// pixels with every device pixel of its own (sharp on a high-density screen).
QImage CardFace(int code, QSize size = kDesignCardSize, qreal ratio = 1.0);

// The card back `backNumber` at `size`, from the cache. A number outside 1..12 (a hand-edited
// settings file) gives back 1. Same format and ratio as the faces.
QImage CardBack(int backNumber, QSize size = kDesignCardSize, qreal ratio = 1.0);

// The device-pixel size of a picture of `logical` size at `ratio`: each side rounded up to a
// whole pixel, at least 1. A ratio that is not a positive number counts as 1.
QSize DevicePictureSize(QSize logical, qreal ratio);
// `ratio` when it is usable (positive and not absurd), else 1.
qreal UsableRatio(qreal ratio);

// `backNumber` when it names a back, else kDefaultCardBack.
int ValidCardBack(int backNumber);

// Drops every cached picture (tests; a change of screen depth).
void ClearCardPictureCache();

// Draws a picture without the cache; the store calls these. Same rules as above.
QImage DrawCardFace(int code, QSize size);
QImage DrawCardBack(int backNumber, QSize size);

}  // namespace tarvolin
