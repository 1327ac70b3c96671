/*
 * Lets the player set the step count of the exploding-window effect with a scroll bar and a label
 * that follows it. The bar holds a working copy: the caller's variable is read once at the start
 * and written only by OK, so Cancel or Escape leaves it as it was.
 */
#include "dialogs/exploding_effect_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"

namespace tarvolin {

ExplodingEffectDialog::ExplodingEffectDialog(int& steps, QWidget* parent)
    : QDialog(parent), steps_(steps) {
  setObjectName("frmExplodingEffect");
  setWindowTitle("Exploding Effect");

  auto* instruction = new QLabel(
      " Use the scrollbar to adjust the rate at which windows explode. Range is from 0 (fast) to "
      "2000 (slow). Zero indicates effect is turned off.",
      this);
  instruction->setObjectName("lblInstruction");
  instruction->setWordWrap(true);

  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName("hsc_Steps");
  bar_->setRange(0, 2000);
  bar_->setPageStep(100);
  TakeKeyboardFocus(bar_);
  bar_->setMinimumWidth(240);
  value_ = new QLabel(this);
  value_->setObjectName("lbl_Value");
  value_->setMinimumWidth(40);
  // valueChanged also follows a drag, since the bar tracks by default.
  connect(bar_, &QScrollBar::valueChanged, this,
          [this](int v) { value_->setText(QString::number(v)); });
  // The range must be set before this, because setValue limits the number to it: a stored 2500
  // opens as 2000, and OK would then store 2000.
  bar_->setValue(steps_);
  // A bar starts at 0 and does not signal an unchanged value, so with steps at 0 the label would
  // stay blank without this line.
  value_->setText(QString::number(bar_->value()));

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    steps_ = bar_->value();
    accept();
  });
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* row = new QHBoxLayout;
  row->addWidget(bar_, 1);
  row->addWidget(value_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instruction);
  layout->addLayout(row);
  layout->addLayout(buttons);

  resize(380, sizeHint().height());
  // A third of the spare height goes above the window: on a screen 1080 high, a window of 180
  // starts at 300, not at 450.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 3);
  }
}

}  // namespace tarvolin
