#include "effects/card_pictures.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTransform>
#include <set>

#include "core/card.h"
#include "support/qt_app.h"

namespace tarvolin {
namespace {

const QSize kLayoutSizes[] = {{72, 100}, {90, 125}, {116, 160}, {144, 214}};

class CardPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::TestApp(); }
};

QByteArray Digest(const QImage& img) {
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
      QCryptographicHash::Sha1);
}

bool IsRed(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
bool IsDark(QRgb c) {
  return qAlpha(c) > 200 && qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

int Count(const QImage& img, QRect area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(img.pixel(x, y)) ? 1 : 0;
  return n;
}

// The corner index: rank and small pip, top left.
QRect IndexArea(QSize size) {
  const double s = std::min(size.width() / 72.0, size.height() / 100.0);
  return QRect(1, 2, int(13 * s), int(26 * s));
}

TEST_F(CardPictures, EveryPictureRendersAtEveryLayoutSizeAndAllDiffer) {
  for (QSize size : kLayoutSizes) {
    std::set<QByteArray> faces, backs;
    for (int code = 0; code <= kLastFacePicture; ++code) {
      QImage img = CardFace(code, size);
      ASSERT_FALSE(img.isNull()) << code;
      ASSERT_EQ(img.size(), size) << code;
      // Rounded corners let the table show through; the middle is card.
      EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << code;
      EXPECT_EQ(qAlpha(img.pixel(size.width() - 1, size.height() - 1)), 0) << code;
      EXPECT_EQ(qAlpha(img.pixel(size.width() / 2, 2)), 255) << code;
      faces.insert(Digest(img));
    }
    for (int back = 1; back <= kCardBackCount; ++back) {
      QImage img = CardBack(back, size);
      ASSERT_EQ(img.size(), size) << back;
      EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << back;
      // A white border around the design, then the picture itself.
      EXPECT_EQ(img.pixel(size.width() / 2, 1) | 0xFF000000u, 0xFFFFFFFFu) << back;
      EXPECT_GT(
          Count(img,
                QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2),
                [](QRgb c) { return qRed(c) < 230 || qGreen(c) < 230 || qBlue(c) < 230; }),
          size.width() * size.height() / 16)
          << back;
      backs.insert(Digest(img));
    }
    EXPECT_EQ(faces.size(), 55u) << size.width();
    EXPECT_EQ(backs.size(), 12u) << size.width();
  }
}

TEST_F(CardPictures, SuitColoursAndCornerIndices) {
  for (QSize size : {QSize(72, 100), QSize(144, 214)}) {
    const QRect index = IndexArea(size);
    for (int code = 1; code <= 52; ++code) {
      const RankSuit rs = Decompose(static_cast<CardCode>(code));
      const bool red = rs.suit == kDiamonds || rs.suit == kHearts;
      QImage img = CardFace(code, size);
      const int area = index.width() * index.height();
      // The rank glyph and pip really render: a fair share of the corner is ink.
      const int ink = Count(img, index, red ? IsRed : IsDark);
      EXPECT_GT(ink, area / 10) << code << " at " << size.width();
      if (!red) {
        EXPECT_EQ(Count(img, index, IsRed), 0) << code;
        // Pip cards of the black suits carry no red at all (courts have red in their robes).
        if (rs.rank <= 10) {
          EXPECT_EQ(Count(img, img.rect(), IsRed), 0) << code;
        }
      }
      // The lower index is the upper one turned round.
      QImage lower =
          img.copy(QRect(size.width() - index.right() - 1, size.height() - index.bottom() - 1,
                         index.width(), index.height()))
              .transformed(QTransform().rotate(180));
      QImage upper = img.copy(index);
      int differ = 0;
      for (int y = 0; y < upper.height(); ++y)
        for (int x = 0; x < upper.width(); ++x) {
          QRgb a = upper.pixel(x, y), b = lower.pixel(x, y);
          differ += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) > 96 ? 1 : 0;
        }
      EXPECT_LT(differ, area / 50) << code;
    }
    // The ranks of one suit differ in the corner, so each rank has its own glyph.
    std::set<QByteArray> corners;
    for (int rank = 1; rank <= 13; ++rank) corners.insert(Digest(CardFace(rank, size).copy(index)));
    EXPECT_EQ(corners.size(), 13u);
  }
}

TEST_F(CardPictures, OutOfRangeNumbersAndSizesFallBackToTheirDefaults) {
  const QImage placeholder = CardFace(kPlaceholderPicture);
  EXPECT_EQ(CardFace(-1), placeholder);
  EXPECT_EQ(CardFace(55), placeholder);
  EXPECT_NE(CardFace(1), placeholder);
  const QImage first = CardBack(1);
  for (int bad : {0, -3, 13, 999}) {
    EXPECT_EQ(ValidCardBack(bad), 1) << bad;
    EXPECT_EQ(CardBack(bad), first) << bad;
  }
  for (int good : {1, 7, 12}) EXPECT_EQ(ValidCardBack(good), good);
  EXPECT_NE(CardBack(12), first);
  for (QSize bad : {QSize(0, 100), QSize(72, -1), QSize(kMaxCardPictureSide + 1, 100)}) {
    EXPECT_TRUE(CardFace(1, bad).isNull());
    EXPECT_TRUE(CardBack(1, bad).isNull());
  }
}

TEST_F(CardPictures, CachedPicturesAreSharedUntilTheCacheIsCleared) {
  const QImage a = CardFace(30, QSize(90, 125));
  const QImage b = CardFace(30, QSize(90, 125));
  EXPECT_EQ(a.constBits(), b.constBits());
  ClearCardPictureCache();
  const QImage c = CardFace(30, QSize(90, 125));
  EXPECT_NE(a.constBits(), c.constBits());
  EXPECT_EQ(a, c);
  // Many sizes in a row neither fail nor keep returning stale pictures.
  for (int w = 20; w < 60; ++w) ASSERT_EQ(CardBack(3, QSize(w, w + 10)).width(), w);
  EXPECT_EQ(CardFace(30, QSize(90, 125)), a);
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// Pupils: near-black pixels in the band of the eyes of the upper portrait, counted on each side
// of the face's centre line. A full face has an eye on each side; a profile has one eye.
struct Eyes {
  int left = 0, right = 0;
};
Eyes EyesOf(int code) {
  const QSize size(288, 400);
  const QImage img = CardFace(code, size);
  // The portrait's grid: 44 x 76 units in the frame from 19 % to 81 % across and 12 % to 88 %
  // down; the face is centred at (22, 14.5) with the eyes just above its middle.
  const double left = 0.19 * size.width(), top = 0.12 * size.height();
  const double ux = 0.62 * size.width() / 44.0, uy = 0.76 * size.height() / 76.0;
  const int cx = int(left + 22 * ux);
  const auto nearBlack = [](QRgb c) {
    return qAlpha(c) > 200 && qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50;
  };
  Eyes eyes;
  for (int y = int(top + 12.0 * uy); y <= int(top + 15.0 * uy); ++y)
    for (int x = int(left + 16.5 * ux); x <= int(left + 27.5 * ux); ++x) {
      if (!nearBlack(img.pixel(x, y))) continue;
      (x < cx ? eyes.left : eyes.right) += 1;
    }
  return eyes;
}

TEST_F(CardPictures, TheOneEyedCourtsAreDrawnInProfileAndTheOthersFullFace) {
  const std::set<int> oneEyed = {MakeCard(11, kSpades), MakeCard(11, kHearts),
                                 MakeCard(13, kDiamonds)};
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 11; rank <= 13; ++rank) {
      const int code = MakeCard(rank, suit);
      const Eyes e = EyesOf(code);
      if (oneEyed.count(code)) {
        EXPECT_TRUE((e.left == 0) != (e.right == 0)) << code << ": " << e.left << " / " << e.right;
      } else {
        EXPECT_GT(e.left, 0) << code;
        EXPECT_GT(e.right, 0) << code;
      }
    }
  // The two one-eyed jacks look opposite ways, so they are told apart at a glance.
  const Eyes spades = EyesOf(MakeCard(11, kSpades)), hearts = EyesOf(MakeCard(11, kHearts));
  EXPECT_NE(spades.left == 0, hearts.left == 0);
}

}  // namespace
}  // namespace tarvolin
