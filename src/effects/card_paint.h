// Drawing pieces shared by the card faces and backs: suit shapes, the card outline, index text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace tarvolin::card_paint {

// Suit pips of height 1 centred on the origin (spades, diamonds, clubs, hearts as in
// core/card.h). Drawn as paths so that no font has to carry the suit symbols.
QPainterPath SuitPath(int suit);
bool IsRedSuit(int suit);

inline const QColor kRed{0xC8, 0x10, 0x1E};
inline const QColor kBlack{0x14, 0x14, 0x18};
inline const QColor kGold{0xE8, 0xB8, 0x20};
inline const QColor kBlue{0x1E, 0x3C, 0xA8};
inline const QColor kSkin{0xF6, 0xD2, 0xAE};

// Whether a picture can be drawn at `size` (1..kMaxCardPictureSide on both sides).
bool UsableCardSize(QSize size);

// A transparent image of `size` with a painter set up for smooth drawing.
QImage BlankCard(QSize size);
void SetUpPainter(QPainter& p);

// The card's rounded outline inside an image of `size`, half a pixel in so that a one-pixel
// border lands on whole pixels.
QPainterPath CardOutline(QSize size);
double CornerRadius(QSize size);

// `text` as a filled path whose capital letters are `capHeight` high, its left edge at x = 0 and
// its baseline at y = 0. Empty when no font could be found.
QPainterPath TextPath(const QString& text, double capHeight);

// Places `path` (drawn around the origin) at `centre`, scaled by `scale` and turned upside
// down when `flipped`.
QPainterPath Placed(const QPainterPath& path, QPointF centre, double scale, bool flipped = false);

}  // namespace tarvolin::card_paint
