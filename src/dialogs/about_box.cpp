/*
 * Draws the program's icon and builds the modal box that shows it beside the version and a table
 * of machine figures. The figures pass through two steps before a widget sees them:
 * MeasureAboutFacts takes one reading of the machine, and AboutInfoLines turns that reading into
 * two parallel lists of text, which the constructor joins into two labels side by side. The
 * constructor also sizes, centres and styles the window before it is shown, and done() takes the
 * styling off again.
 */
#include "dialogs/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/density_picture.h"
#include "dialogs/dialog_helpers.h"
#include "effects/card_pictures.h"
#include "look/look_3d.h"

namespace tarvolin {
namespace {

// One card of the icon: white, rounded, with a suit sign in the middle and an "A" in the corner.
void DrawIconCard(QPainter& p, qreal side, qreal angle, const QColor& ink, bool heart) {
  // The shift, rotation, pen, brush and font set below last until restore(), so the second card
  // starts from the icon's own coordinates.
  p.save();
  // The rotation turns about a point just below the card, whose lower edge lies at -0.08 * side,
  // so cards drawn at opposite angles fan out from the bottom. At side 32 the pivot is (16, 27.52)
  // and the card measures 14.08 by 19.84.
  p.translate(side * 0.5, side * 0.86);
  p.rotate(angle);
  const QRectF card(-side * 0.22, -side * 0.70, side * 0.44, side * 0.62);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, side / 48)));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, side * 0.05, side * 0.05);
  QPainterPath sign;
  const QPointF c = card.center();
  // Both signs are mirrored curves between a tip and a notch, measured in r from the card's
  // centre; the heart has its tip below, the spade has it above and gains a stem.
  const qreal r = side * 0.09;
  if (heart) {
    sign.moveTo(c.x(), c.y() + r * 1.3);
    sign.cubicTo(c.x() - r * 2.2, c.y() - r * 0.2, c.x() - r * 0.9, c.y() - r * 1.9, c.x(),
                 c.y() - r * 0.6);
    sign.cubicTo(c.x() + r * 0.9, c.y() - r * 1.9, c.x() + r * 2.2, c.y() - r * 0.2, c.x(),
                 c.y() + r * 1.3);
  } else {
    sign.moveTo(c.x(), c.y() - r * 1.4);
    sign.cubicTo(c.x() + r * 2.2, c.y() + r * 0.1, c.x() + r * 0.9, c.y() + r * 1.7, c.x(),
                 c.y() + r * 0.6);
    sign.cubicTo(c.x() - r * 0.9, c.y() + r * 1.7, c.x() - r * 2.2, c.y() + r * 0.1, c.x(),
                 c.y() - r * 1.4);
    sign.addRect(QRectF(c.x() - r * 0.18, c.y() + r * 0.4, r * 0.36, r * 1.1));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(sign);
  QFont f;
  f.setPixelSize(std::max(6, static_cast<int>(side * 0.16)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(card.adjusted(side * 0.03, side * 0.01, 0, 0), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("A"));
  p.restore();
}

}  // namespace

QPixmap ProgramIcon(int side, qreal ratio) {
  side = std::clamp(side, 8, 1024);
  ratio = UsableRatio(ratio);
  QImage image(DevicePictureSize(QSize(side, side), ratio), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and the corners outside the rounded table are not painted
  // later, so this fill is what makes them transparent.
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);  // drawn in logical pixels, at the device density
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x80, 0x00));
  p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
  DrawIconCard(p, side, -16, QColor(0x10, 0x10, 0x10), false);
  DrawIconCard(p, side, 16, QColor(0xc8, 0x10, 0x10), true);
  return QPixmap::fromImage(image);
}

AboutFacts MeasureAboutFacts() {
  AboutFacts f;
  f.system = SystemDescription();
  f.freeMemoryKB = ReadMemoryFigures().availableKB;
  f.levels = MeasureResourceLevels();
  f.mathCoprocessor = HasMathCoprocessor();
  return f;
}

AboutLines AboutInfoLines(const AboutFacts& facts) {
  AboutLines lines;
  lines.labels = {QString::fromStdString(facts.system),     QStringLiteral("Free Memory:"),
                  QStringLiteral("Free System Resources:"), QStringLiteral("Free GDI Resources:"),
                  QStringLiteral("Free User Resources:"),   QStringLiteral("Math Co-processor:")};
  // Entry n here belongs to label n above, so a new row needs an entry in both lists. The first
  // value is empty because the system description fills its line alone; without it each figure
  // would move up one row.
  lines.values = {QString(),
                  QString::number(facts.freeMemoryKB) + QStringLiteral(" KB"),
                  QString::number(facts.levels.system) + QStringLiteral("%"),
                  QString::number(facts.levels.graphics) + QStringLiteral("%"),
                  QString::number(facts.levels.user) + QStringLiteral("%"),
                  facts.mathCoprocessor ? QStringLiteral("Present") : QStringLiteral("None")};
  return lines;
}

AboutBox::AboutBox(const QString& versionText, const AboutFacts& facts, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmAboutBox"));
  setWindowTitle(QStringLiteral("About Tarvolin"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* icon =
      new DensityPicture([](qreal ratio) { return ProgramIcon(32, ratio).toImage(); }, this);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setFixedSize(32, 32);

  auto* program = new QLabel(QStringLiteral("Tarvolin v") + versionText, this);
  program->setObjectName(QStringLiteral("lblProgram"));
  QFont big = program->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  program->setFont(big);

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameStyle(QFrame::HLine | QFrame::Plain);
  line->setFixedHeight(2);

  const AboutLines lines = AboutInfoLines(facts);
  auto* info = new QLabel(lines.labels.join('\n'), this);
  info->setObjectName(QStringLiteral("lblInfo"));
  auto* values = new QLabel(lines.values.join('\n'), this);
  values->setObjectName(QStringLiteral("lblInfoValues"));
  values->setAlignment(Qt::AlignRight | Qt::AlignTop);
  info->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addWidget(program, 1, Qt::AlignVCenter);
  auto* table = new QHBoxLayout;
  table->addWidget(info);
  table->addSpacing(24);
  table->addWidget(values);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(table);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Activating the layout gives the window its final fixed size now instead of at the first show;
  // CentreOnScreen below works from that width and height.
  layout->activate();

  CentreOnScreen(*this);
  Apply3DLook(*this);
  Draw3DLine(*line);
}

// OK, Escape and the window's close button all end here, since accept() and reject() both call
// done(), so the look is removed whichever way the box is closed.
void AboutBox::done(int result) {
  Remove3DLook(*this);
  QDialog::done(result);
}

}  // namespace tarvolin
