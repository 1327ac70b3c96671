/*
 * Builds a fixed-size modal window with one message and one button. The button only accepts the
 * dialog, which runs through done() to take the 3-D look off, so the caller learns of the click
 * from the dialog's result.
 */
#include "dialogs/broke_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "look/look_3d.h"

namespace tarvolin {

BrokeDialog::BrokeDialog(int32_t cash, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_Broke"));
  setWindowTitle(QStringLiteral("Tarvolin"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("lbl_Broke"));
  label_->setAlignment(Qt::AlignCenter);
  QFont big = label_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  label_->setFont(big);
  // The label is still empty when the layout is activated, so this minimum is what holds room for
  // the message in the size used for centring.
  label_->setMinimumSize(240, 48);

  new_game_ = new QPushButton(QStringLiteral("New Game"), this);
  new_game_->setObjectName(QStringLiteral("btn_NewGame"));
  new_game_->setDefault(true);
  new_game_->setMinimumWidth(100);
  connect(new_game_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addWidget(label_);
  layout->addWidget(new_game_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->activate();

  // With cash above 0 the general title stays and the label remains empty.
  if (cash <= 0) {
    setWindowTitle(QStringLiteral("You Lost!"));
    label_->setText(QStringLiteral("You Are Broke!"));
  }

  CentreOnScreen(*this);
  Apply3DLook(*this);
}

void BrokeDialog::done(int result) {
  Remove3DLook(*this);
  QDialog::done(result);
}

}  // namespace tarvolin
