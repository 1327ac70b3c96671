/*
 * Keeps trial and accepted voice settings apart: the bars hold the values being tried, and the
 * referenced settings hold the ones in force until OK. A bar change runs through BarMoved, which
 * rewrites the labels and hands all three trial values to the engine. Ok copies the bars into the
 * settings, while reject sends the unchanged settings back to the engine. Both the settings and a
 * non-null engine are used without being owned, so they must outlive the dialog.
 */
#include "dialogs/monologue_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"

namespace tarvolin {

MonologueDialog::MonologueDialog(SpeechSettings& settings, SpeechEngine* engine, QWidget* parent)
    : QDialog(parent), settings_(settings), engine_(engine) {
  setObjectName("frmMonologue");
  setWindowTitle("Monologue Settings");
  setModal(true);

  auto* grid = new QGridLayout;
  volume_ = AddBar(grid, 0, "Volume", "hscVolume", "lblVolume", settings.volume, &volume_label_);
  speed_ = AddBar(grid, 1, "Speed", "hscSpeed", "lblSpeed", settings.speed, &speed_label_);
  pitch_ = AddBar(grid, 2, "Pitch", "hscPitch", "lblPitch", settings.pitch, &pitch_label_);

  auto* test = new QPushButton("&Test");
  test->setObjectName("cmdTest");
  auto* ok = new QPushButton("&OK");
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("cmdCancel");
  connect(test, &QPushButton::clicked, this, &MonologueDialog::Test);
  connect(ok, &QPushButton::clicked, this, &MonologueDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &MonologueDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(test);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // Connected last, so that setting up the bars sends nothing to the engine.
  for (QScrollBar* bar : {volume_, speed_, pitch_}) {
    connect(bar, &QScrollBar::valueChanged, this, &MonologueDialog::BarMoved);
  }
}

// Returns the bar and hands the value label out through `label`, because BarMoved needs both
// later; the title label is not kept.
QScrollBar* MonologueDialog::AddBar(QGridLayout* grid, int row, const char* title,
                                    const char* bar_name, const char* label_name, int value,
                                    QLabel** label) {
  auto* bar = new QScrollBar(Qt::Horizontal);
  bar->setObjectName(bar_name);
  // The range goes in before the value because the bar clamps to it: a stored 12 shows as 9, the
  // label reads 9, and OK then stores 9.
  bar->setRange(0, 9);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  TakeKeyboardFocus(bar);
  bar->setValue(value);
  bar->setMinimumWidth(180);
  *label = new QLabel(QString::number(bar->value()));
  (*label)->setObjectName(label_name);
  (*label)->setMinimumWidth(16);
  grid->addWidget(new QLabel(title), row, 0);
  grid->addWidget(bar, row, 1);
  grid->addWidget(*label, row, 2);
  return bar;
}

// Both bars must stand at 9 for the special sentence; speed 9 with pitch 8 still gives the
// counting one. Volume plays no part.
QString MonologueDialog::TestSentence() const {
  return speed_->value() == 9 && pitch_->value() == 9 ? "I getting dizzy!" : "Testing 1 2 3";
}

void MonologueDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    // The frame geometry includes the title bar and borders, so the whole window is centred in the
    // screen area that task bars leave free.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

// One slot serves all three bars, so it resends all the values whichever bar moved. The engine
// takes pitch, speed, volume, which is not the order of the bars on screen.
void MonologueDialog::BarMoved() {
  volume_label_->setText(QString::number(volume_->value()));
  speed_label_->setText(QString::number(speed_->value()));
  pitch_label_->setText(QString::number(pitch_->value()));
  if (engine_ != nullptr) {
    engine_->FBAdjustSettings(pitch_->value(), speed_->value(), volume_->value());
  }
}

void MonologueDialog::Test() {
  if (engine_ != nullptr) engine_->FBSay(TestSentence().toStdString());
}

void MonologueDialog::reject() {
  // The bars may have moved the voice while the player listened: it goes back to the settings
  // that stay in force.
  if (engine_ != nullptr) {
    engine_->FBAdjustSettings(settings_.pitch, settings_.speed, settings_.volume);
  }
  QDialog::reject();
}

// The engine is not called here, since BarMoved has already sent it each change.
void MonologueDialog::Ok() {
  settings_.volume = volume_->value();
  settings_.speed = speed_->value();
  settings_.pitch = pitch_->value();
  accept();
}

}  // namespace tarvolin
