/*
 * Shows the card backs as a grid of framed pictures and writes the player's choice straight into
 * the caller's variable. A full click on a BackPicture calls ClickBack with its number, which
 * moves the inset frame, stores the back and then plays the chirp. The frame shadows are the
 * dialog's only record of what is picked, and IsInset reads them. The caller's variable is held by
 * reference, so it must outlive the dialog.
 */
#include "dialogs/card_back_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/density_picture.h"
#include "dialogs/dialog_helpers.h"
#include "effects/card_pictures.h"

namespace tarvolin {
namespace {

// The bevel of a card panel at the design size, as around the cards on the table.
constexpr int kBevel = 4;

// A back picture that reports a click (press and release inside it), as a picture control does.
class BackPicture : public DensityPicture {
 public:
  BackPicture(int number, std::function<void()> onClick, QWidget* parent)
      : DensityPicture([number](qreal ratio) { return CardBack(number, kDesignCardSize, ratio); },
                       parent),
        on_click_(std::move(onClick)) {}

 protected:
  // The base handler is not called, so the event stays accepted and the matching release arrives
  // here even when the pointer has left the picture; hence the test against rect() below.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) pressed_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // A release of any button clears the press, so letting go of the right button while the left
    // is held cancels the click.
    pressed_ = false;
    if (click) on_click_();
  }

 private:
  std::function<void()> on_click_;
  bool pressed_ = false;
};

}  // namespace

CardBackDialog::CardBackDialog(int& cardback, Ports options, QWidget* parent)
    : QDialog(parent), cardback_(cardback), options_(std::move(options)) {
  setObjectName(QStringLiteral("Frm_Cardback"));
  setWindowTitle(QStringLiteral("Select Cardback"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* grid = new QGridLayout;
  grid->setSpacing(8);
  for (int i = 1; i <= kCardBackCount; ++i) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Pan_Cardback_%1").arg(i));
    panel->setProperty("index", i);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // The frame is 3 pixels wide and the picture starts at 4, which leaves one pixel of panel
    // between them.
    panel->setLineWidth(kBevel - 1);
    panel->setMidLineWidth(0);
    panel->setFixedSize(kDesignCardSize.width() + 2 * kBevel,
                        kDesignCardSize.height() + 2 * kBevel);
    auto* picture = new BackPicture(
        i, [this, i] { ClickBack(i); }, panel);
    picture->setObjectName(QStringLiteral("Img_Cardback_%1").arg(i));
    picture->setProperty("index", i);
    picture->setGeometry(kBevel, kBevel, kDesignCardSize.width(), kDesignCardSize.height());
    picture->setCursor(Qt::PointingHandCursor);
    // The array has twelve slots and ClickBack walks them all without a null test, so
    // kCardBackCount has to be twelve.
    panels_[i - 1] = panel;
    // Four to a row: back 1 goes to row 0, column 0, back 5 to row 1, column 0, and back 12 to row
    // 2, column 3.
    grid->addWidget(panel, (i - 1) / 4, (i - 1) % 4);
  }

  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addSpacing(4);
  outer->addWidget(ok_, 0, Qt::AlignHCenter);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  // The exploding-window animation runs before the dialog shows and needs its final size.
  outer->activate();
}

void CardBackDialog::ClickBack(int number) {
  if (number < 1 || number > kCardBackCount) return;
  QFrame* panel = panels_[number - 1];
  // At most one panel is inset at a time. With 3 inset, a click on 7 stores 7 and raises 3. The
  // test looks at the frame and not at cardback_, so the first click on the back already in use
  // insets it and does not reset it.
  if (panel->frameShadow() == QFrame::Raised) {
    panel->setFrameShadow(QFrame::Sunken);
    cardback_ = number;
    for (QFrame* other : panels_) {
      if (other != panel && other->frameShadow() == QFrame::Sunken)
        other->setFrameShadow(QFrame::Raised);
    }
  } else {
    // Clicking the chosen back again takes the choice back to the default back.
    panel->setFrameShadow(QFrame::Raised);
    cardback_ = kDefaultCardBack;
  }
  // The choice is already stored and the frames set when the chirp starts. An empty std::function
  // would throw if called, so both conditions are needed.
  if (options_.speakerSoundsEnabled && options_.chirp) options_.chirp();
}

bool CardBackDialog::IsInset(int number) const {
  return number >= 1 && number <= kCardBackCount &&
         panels_[number - 1]->frameShadow() == QFrame::Sunken;
}

void CardBackDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}

}  // namespace tarvolin
