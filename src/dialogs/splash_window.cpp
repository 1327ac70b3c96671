#include "dialogs/splash_window.h"

#include <qdrawutil.h>

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "dialogs/density_picture.h"
#include "dialogs/dialog_helpers.h"
#include "effects/card_pictures.h"
#include "look/look_3d.h"

namespace tarvolin {
namespace {

constexpr int kBorder = 8;       // the raised border round the window
constexpr int kInnerFrame = 20;  // the two thin frames this far inside the window's edge
constexpr QPoint kImageAt{50, 50};
constexpr QSize kImageSize{110, 310};
// The shadow is drawn 14 x 10 twips up and to the left of the white copy; at the 12 twips per
// pixel the windows were designed for that is a pixel each way.
constexpr QPoint kShadowOffset{-1, -1};

const QStringList& FeatureLines() {
  static const QStringList lines = {
      "- 58 special effects",  "- resizable, cards expand to game size",
      "- full sound support",  "- customizable environment",
      "- double or nothing",   "- double draw",
      "- progressive jackpot",
  };
  return lines;
}

// The text in white at `at`, then again in its colour over it, offset: an embossed look.
void DrawShadowedText(QPainter& p, QPoint at, const QString& text, const QColor& colour) {
  p.setPen(Qt::white);
  p.drawText(at, text);
  p.setPen(colour);
  p.drawText(at + kShadowOffset, text);
}

void DrawChipStack(QPainter& p, QPointF base, int chips, const QColor& colour) {
  const qreal w = 30, h = 10, step = 5;
  for (int i = 0; i < chips; ++i) {
    const QRectF r(base.x() - w / 2, base.y() - h - i * step, w, h);
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawEllipse(r);
    // The white edge spots of a casino chip.
    p.setPen(QPen(Qt::white, 2));
    p.drawArc(r.adjusted(3, 2, -3, -2), 200 * 16, 25 * 16);
    p.drawArc(r.adjusted(3, 2, -3, -2), 315 * 16, 25 * 16);
  }
}

}  // namespace

QPixmap DrawSplashPicture(QSize size, qreal ratio) {
  ratio = UsableRatio(ratio);
  QImage image(DevicePictureSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0x00, 0x80, 0x00));
  // The painter works in the picture's logical pixels; the cards are drawn at the device
  // density and placed pixel for pixel where they are not turned.
  image.setDevicePixelRatio(ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  // A slight vignette, so the felt does not look like a flat fill.
  QRadialGradient felt(QPointF(size.width() / 2.0, size.height() * 0.35), size.height() * 0.7);
  felt.setColorAt(0, QColor(0x10, 0x9a, 0x28));
  felt.setColorAt(1, QColor(0x00, 0x5a, 0x10));
  p.fillRect(QRect(QPoint(0, 0), size), felt);

  // A royal flush in spades, fanned about a point below the cards.
  const QSize card(size.width() * 36 / 100, size.width() * 36 * 100 / (100 * 72));
  const QPointF pivot(size.width() / 2.0, size.height() * 0.50);
  const int codes[] = {10, 11, 12, 13, 1};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(-24 + 12 * i);
    p.drawImage(QPointF(-card.width() / 2.0, -card.height() - size.height() * 0.12),
                CardFace(codes[i], card, ratio));
    p.restore();
  }

  // Chips in three stacks and a face-down card at the bottom.
  const qreal chipsY = size.height() * 0.80;
  DrawChipStack(p, QPointF(size.width() * 0.22, chipsY), 6, QColor(0xc0, 0x10, 0x10));
  DrawChipStack(p, QPointF(size.width() * 0.50, chipsY + 6), 9, QColor(0x10, 0x30, 0xb0));
  DrawChipStack(p, QPointF(size.width() * 0.78, chipsY), 4, QColor(0x20, 0x20, 0x20));
  const QSize back(card.width() * 3 / 4, card.height() * 3 / 4);
  p.save();
  p.translate(size.width() * 0.5, size.height() * 0.93);
  p.rotate(90);
  p.drawImage(QPointF(-back.width() / 2.0, -back.height() / 2.0),
              CardBack(kDefaultCardBack, back, ratio));
  p.restore();
  return QPixmap::fromImage(image);
}

SplashWindow::SplashWindow(const QString& versionText, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      version_(versionText) {
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(kSplashWidth, kSplashHeight);
  QPalette face = palette();
  face.setColor(QPalette::Window, kLightGrey);
  face.setColor(QPalette::Button, kLightGrey);
  setPalette(face);
  setAutoFillBackground(true);

  image_ = new DensityPicture(
      [](qreal ratio) { return DrawSplashPicture(kImageSize, ratio).toImage(); }, this);
  image_->setObjectName(QStringLiteral("Image1"));
  image_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  image_->setLineWidth(2);
  image_->setGeometry(QRect(kImageAt, kImageSize + QSize(4, 4)));

  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  // The splash opens before the 3-D look is switched on, so its button carries a bevelled style of
  // its own.
  QStyle* bevelled = Style3D();
  if (bevelled == nullptr) {
    bevelled = QStyleFactory::create(QStringLiteral("Windows"));
    if (bevelled != nullptr) bevelled->setParent(this);
  }
  if (bevelled != nullptr) ok_->setStyle(bevelled);
  ok_->resize(88, 30);
  ok_->move((width() - ok_->width()) / 2, height() * 5 / 6);
  ok_->setEnabled(false);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });

  CentreOnScreen(*this);
}

void SplashWindow::EnableOk() {
  ok_->setEnabled(true);
  if (isVisible()) ok_->setFocus();
  if (close_requested_) OkClicked();
}

void SplashWindow::OkClicked() {
  if (done_) return;
  done_ = true;
  close();
  if (on_ok_) on_ok_();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  if (done_) {
    event->accept();
    return;
  }
  // Closed from the window manager: the table must not stay disabled for want of an OK.
  if (ok_->isEnabled()) {
    OkClicked();
    event->accept();
  } else {
    close_requested_ = true;
    event->ignore();
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  qDrawShadePanel(&p, rect(), pal, false, kBorder);
  // Two thin frames, one inset and one raised, read as a groove round the contents.
  qDrawShadePanel(&p, rect().adjusted(kInnerFrame, kInnerFrame, -kInnerFrame, -kInnerFrame), pal,
                  true, 1);
  qDrawShadePanel(
      &p, rect().adjusted(kInnerFrame + 3, kInnerFrame + 3, -kInnerFrame - 3, -kInnerFrame - 3),
      pal, false, 1);

  p.setRenderHint(QPainter::TextAntialiasing);
  QFont title = font();
  title.setFamily(QStringLiteral("Sans Serif"));
  title.setPixelSize(24);
  title.setBold(true);
  title.setItalic(true);
  p.setFont(title);
  const QString heading = QStringLiteral("Tarvolin v. ") + version_;
  const QFontMetrics tm(title);
  const int headingWidth = tm.horizontalAdvance(heading);
  const int baseline = height() / 8 + tm.ascent() / 2;
  const int left = (width() - headingWidth) / 2;
  const QRect frame(left - 14, baseline - tm.ascent() - 8, headingWidth + 28, tm.height() + 16);
  qDrawShadePanel(&p, frame, pal, false, 3);
  DrawShadowedText(p, QPoint(left, baseline), heading, QColor(0x00, 0x80, 0x00));

  QFont lines = font();
  lines.setFamily(QStringLiteral("Sans Serif"));
  lines.setPixelSize(15);
  lines.setBold(true);
  p.setFont(lines);
  const QFontMetrics lm(lines);
  const int column = kImageAt.x() + kImageSize.width() + 4 + 36;
  int y = height() / 2;
  for (const QString& line : FeatureLines()) {
    DrawShadowedText(p, QPoint(column, y), line, Qt::black);
    y += lm.lineSpacing() + 1;
  }
}

}  // namespace tarvolin
