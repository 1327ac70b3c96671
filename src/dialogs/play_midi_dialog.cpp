/*
 * Puts a window over a MidiPlaylist, which holds the entries and the playing state while the
 * widgets mirror it. The buttons and the timer change the playlist first and then call Refresh,
 * which rebuilds the visible list and makes the timer match the playlist's timer_enabled. The
 * timer's Tick keeps the playlist going even while the window is hidden by OK. New operations on
 * the playlist need the same closing Refresh, or the list and timer fall out of step.
 */
#include "dialogs/play_midi_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"

namespace tarvolin {
namespace {}  // namespace

PlayMidiDialog::PlayMidiDialog(Multimedia& media, QWidget* parent) : QDialog(parent), list_(media) {
  setObjectName("frmPlayMIDI");
  setWindowTitle("Select MIDI Files to Play");
  setModal(false);

  auto* select_label = new QLabel("Select file(s):", this);
  lists_ = new SoundFileLists(true, this);
  file_type_ = new QComboBox(this);
  file_type_->setObjectName("cboFileType");
  file_type_->addItems({"MIDI Files (*.mid)", "All Files (*.*)"});
  connect(file_type_, &QComboBox::currentIndexChanged, this,
          [this] { lists_->SetPattern(PatternOfFileType(file_type_->currentText())); });
  // The combo box chose its first entry before the connection was made, so the starting pattern
  // has to be set by hand.
  lists_->SetPattern(PatternOfFileType(file_type_->currentText()));

  auto* list_label = new QLabel("List of MIDI Files to Play", this);
  entries_ = new QListWidget(this);
  entries_->setObjectName("lst_Source");
  repeat_ = new QCheckBox("Repeat Selections ", this);
  repeat_->setObjectName("chkRepeat");
  // Listens to toggled and not clicked, so that the setChecked(false) in reject also clears the
  // playlist's repeat flag.
  connect(repeat_, &QCheckBox::toggled, this, [this](bool on) { list_.repeat = on; });

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(MidiPlaylist::kTickMilliseconds);
  connect(timer_, &QTimer::timeout, this, &PlayMidiDialog::Tick);

  auto* add = NamedButton(this, "btn_Add", "&Add");
  auto* remove = NamedButton(this, "btn_Remove", "&Remove");
  auto* remove_all = NamedButton(this, "btn_RemoveAll", "Remove A&ll");
  auto* play = NamedButton(this, "cmdPlay", "&Play");
  auto* stop = NamedButton(this, "cmdStop", "&Stop");
  auto* ok = NamedButton(this, "btn_OK", "&OK");
  auto* cancel = NamedButton(this, "btn_Cancel", "&Cancel");
  connect(add, &QPushButton::clicked, this, &PlayMidiDialog::Add);
  connect(remove, &QPushButton::clicked, this, &PlayMidiDialog::Remove);
  connect(remove_all, &QPushButton::clicked, this, &PlayMidiDialog::RemoveAll);
  connect(play, &QPushButton::clicked, this, &PlayMidiDialog::Play);
  connect(stop, &QPushButton::clicked, this, &PlayMidiDialog::StopMidiPlayList);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  connect(cancel, &QPushButton::clicked, this, &PlayMidiDialog::reject);

  auto* list_buttons = new QHBoxLayout;
  for (QPushButton* b : {add, remove, remove_all}) list_buttons->addWidget(b);
  auto* play_buttons = new QHBoxLayout;
  for (QPushButton* b : {play, stop}) play_buttons->addWidget(b);
  play_buttons->addWidget(repeat_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(select_label);
  layout->addWidget(lists_, 1);
  layout->addWidget(file_type_);
  layout->addLayout(list_buttons);
  layout->addWidget(list_label);
  layout->addWidget(entries_, 1);
  layout->addLayout(play_buttons);
  layout->addLayout(bottom);
  resize(520, 560);
}

// Clearing the list loses the current row, so its number is put back when it still exists. With
// three entries, removing row 1 leaves the old third entry current; removing row 2 leaves two
// entries and no row to restore.
void PlayMidiDialog::Refresh() {
  const int row = entries_->currentRow();
  entries_->clear();
  for (const std::string& e : list_.entries()) entries_->addItem(QString::fromStdString(e));
  if (row >= 0 && row < entries_->count()) entries_->setCurrentRow(row);
  // Starting a running QTimer begins its interval anew, so a refresh caused by Add, for example,
  // would delay the next tick without this check.
  if (list_.timer_enabled() && !timer_->isActive()) timer_->start();
  if (!list_.timer_enabled()) timer_->stop();
}

void PlayMidiDialog::Add() {
  for (const QString& name : lists_->SelectedFiles()) list_.Add(lists_->PathOf(name).toStdString());
  Refresh();
}

// A current item need not be selected, so both are checked. The row number serves as the playlist
// index because Refresh fills the list in playlist order.
void PlayMidiDialog::Remove() {
  QListWidgetItem* item = entries_->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  list_.Remove(entries_->row(item));
  Refresh();
}

void PlayMidiDialog::RemoveAll() {
  list_.RemoveAll();
  Refresh();
}

void PlayMidiDialog::Play() {
  list_.Play();
  Refresh();
}

void PlayMidiDialog::Tick() {
  list_.Tick();
  Refresh();
}

void PlayMidiDialog::StopMidiPlayList() {
  list_.StopMidiPlayList();
  Refresh();
}

// Playing stops before the entries go. The file type is reset through the combo box, whose signal
// sets the pattern if the index changes, and Refresh comes last so that the widgets and the timer
// show the emptied playlist.
void PlayMidiDialog::reject() {
  list_.StopMidiPlayList();
  list_.RemoveAll();
  repeat_->setChecked(false);
  file_type_->setCurrentIndex(0);
  lists_->SetFolder(QDir::currentPath());
  Refresh();
  QDialog::reject();
}

}  // namespace tarvolin
