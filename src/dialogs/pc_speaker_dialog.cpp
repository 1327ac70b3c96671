/*
 * Edits the speaker sound section of the settings file through a list whose rows are also the
 * working copy. Each row reads "key, tab, value": Attach and Detach replace the value part,
 * TestEvent plays it, and Confirm splits the rows again and writes them. Only Confirm touches the
 * file or enabled_, so a cancelled dialog leaves both as they were. The host's player, help and
 * message hooks come in through Ports and may be missing.
 */
#include "dialogs/pc_speaker_dialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <vector>

#include "dialogs/dialog_helpers.h"
#include "dialogs/tab_stop_delegate.h"
#include "platform/ini_file.h"
#include "sound/tune_playback.h"

namespace tarvolin {
namespace {

const char kCaption[] = "Assign PC Speaker Sounds to Game Events";
const char kSoundSection[] = "Sound";
const char kEnabledKey[] = "PCSoundsEnabled";
const char kMidiOrWaveRefusal[] =
    "Use the Game Events menu option to assign/play MIDI or WAV files. Only .MUS or text files "
    "containing a string of notes and commands for the PC Speaker can be played here. Press "
    "Help for more details.";

QLabel* Label(const char* text, QWidget* parent) {
  return new QLabel(QString::fromUtf8(text), parent);
}

// Takes everything after the first tab, so a further tab inside the value survives. A row without
// a tab gives an empty value, while KeyOf then takes the whole row as the key.
std::string ValueOf(const QString& row) {
  const qsizetype tab = row.indexOf('\t');
  return tab < 0 ? std::string() : row.mid(tab + 1).toStdString();
}

std::string KeyOf(const QString& row) {
  const qsizetype tab = row.indexOf('\t');
  return (tab < 0 ? row : row.left(tab)).toStdString();
}

}  // namespace

// enabled_ reads from setup_ and not from the parameter, which has been moved from by then. This
// relies on setup_ being declared before enabled_ in the class.
PcSpeakerDialog::PcSpeakerDialog(Ports setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), enabled_(setup_.speaker_sounds_enabled) {
  setObjectName("frmPCSpeaker");
  setWindowTitle(kCaption);

  events_ = new QListWidget(this);
  events_->setObjectName("List1");
  auto* columns = new TabStopDelegate({80, 160}, events_);
  events_->setItemDelegate(columns);
  QStringList keys;
  // Rows come only from keys found in the file, so an event without a key there is not listed and
  // cannot be assigned.
  for (const std::string& key : ReadIniKeys(kSpeakerSoundsSection, setup_.ini_path)) {
    const std::string value = ReadIniString(kSpeakerSoundsSection, key, setup_.ini_path);
    events_->addItem(QString::fromStdString(key + "\t" + value));
    keys << QString::fromStdString(key);
  }
  // "Royal Flush - Natural" is wider than the first stop in most fonts.
  columns->FitFirstColumn(keys, events_->fontMetrics());

  tunes_ = new QListWidget(this);
  tunes_->setObjectName("lstTunes");
  for (const std::string& entry : TuneEntries()) tunes_->addItem(QString::fromStdString(entry));

  enable_ = new QCheckBox("Enable Game Events (PC Speaker sounds)", this);
  enable_->setObjectName("chkEnable");
  enable_->setChecked(enabled_);

  auto* attach = NamedButton(this, "cmdAttach", QString::fromUtf8("&Attach Sound"));
  auto* detach = NamedButton(this, "cmdDetach", QString::fromUtf8("&Detach Sound"));
  auto* test_event = NamedButton(this, "cmdTest1", QString::fromUtf8("&Test"));
  auto* test_tune = NamedButton(this, "cmdTest2", QString::fromUtf8("Test"));
  auto* ok = NamedButton(this, "cmdOK", QString::fromUtf8("&OK"));
  auto* cancel = NamedButton(this, "cmdCancel", QString::fromUtf8("&Cancel"));
  auto* help = NamedButton(this, "cmdHelp", QString::fromUtf8("&Help"));

  const QFontMetrics fm(font());
  auto* headings = new QHBoxLayout;
  auto* event_heading = Label("Event", this);
  event_heading->setObjectName("lblEvent");
  // The headings stand over the columns: the list's frame and the rows' indent, then the stop.
  const int first_stop = columns->StopPixels(events_->fontMetrics()).front();
  const int row_left = events_->frameWidth() + TabStopDelegate::kTextIndent;
  headings->setContentsMargins(row_left, 0, 0, 0);
  headings->setSpacing(0);
  event_heading->setFixedWidth(first_stop);
  headings->addWidget(event_heading);
  auto* value_heading = Label("Tune or File", this);
  value_heading->setObjectName("lblTuneOrFile");
  headings->addWidget(value_heading, 1);
  // The base width allows for a first column of 80 units. Any widening of that column is added on
  // top, so the value column keeps its room: if 80 units are 120 pixels and the stop is at 150,
  // the list gets 30 pixels more.
  events_->setMinimumWidth(DialogUnitsToPixels(fm, 300) + first_stop - DialogUnitsToPixels(fm, 80));
  tunes_->setMinimumWidth(DialogUnitsToPixels(fm, 190));

  auto* grid = new QGridLayout;
  grid->addLayout(headings, 0, 0);
  grid->addWidget(Label("Select Tune:", this), 0, 1);
  grid->addWidget(events_, 1, 0);
  grid->addWidget(tunes_, 1, 1);
  auto* left_buttons = new QHBoxLayout;
  left_buttons->addWidget(attach);
  left_buttons->addWidget(detach);
  left_buttons->addWidget(test_event);
  left_buttons->addStretch();
  grid->addLayout(left_buttons, 2, 0);
  grid->addWidget(test_tune, 2, 1, Qt::AlignLeft);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(enable_);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  bottom->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(bottom);

  connect(attach, &QPushButton::clicked, this, [this] { Attach(); });
  connect(detach, &QPushButton::clicked, this, [this] { Detach(); });
  connect(test_event, &QPushButton::clicked, this, [this] { TestEvent(); });
  connect(test_tune, &QPushButton::clicked, this, [this] { TestTune(); });
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Without a help hook the button does nothing.
  connect(help, &QPushButton::clicked, this, [this] {
    if (setup_.help) setup_.help(kHelpContext);
  });
}

// Goes by the selection and not by the current row, because a list can have a current row with
// nothing highlighted. Gives -1 when nothing is selected, which the callers test before they use
// the index.
int PcSpeakerDialog::HighlightedRow(QListWidget* list) const {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void PcSpeakerDialog::Message(QMessageBox::Icon icon, const QString& text) {
  if (setup_.message) {
    setup_.message(icon, text);
    return;
  }
  QMessageBox box(icon, kCaption, text, QMessageBox::Ok, this);
  box.exec();
}

// The tune is checked before the event, so with neither highlighted only the tune message appears,
// and the focus goes to the list that needs a choice.
void PcSpeakerDialog::Attach() {
  const int tune = HighlightedRow(tunes_);
  if (tune < 0) {
    Message(QMessageBox::Warning, "Highlight a tune first.");
    tunes_->setFocus();
    return;
  }
  const int event = HighlightedRow(events_);
  if (event < 0) {
    Message(QMessageBox::Warning, "Highlight an Event first.");
    events_->setFocus();
    return;
  }
  QListWidgetItem* row = events_->item(event);
  // Only the part after the tab changes: "Flush, tab, old" with the tune "new" highlighted becomes
  // "Flush, tab, new". The key must stay as it was read, since Confirm writes under it.
  row->setText(QString::fromStdString(KeyOf(row->text())) + "\t" + tunes_->item(tune)->text());
}

// Stores the silent assignment instead of removing the row, so the key stays in the file and the
// event is listed again next time.
void PcSpeakerDialog::Detach() {
  const int event = HighlightedRow(events_);
  if (event < 0) {
    Message(QMessageBox::Warning, "Highlight an Event first.");
    return;
  }
  QListWidgetItem* row = events_->item(event);
  row->setText(QString::fromStdString(KeyOf(row->text())) + "\t" + kSilentAssignment);
}

void PcSpeakerDialog::TestEvent() {
  const int event = HighlightedRow(events_);
  if (event < 0) return;  // nothing to try
  const std::string value = ValueOf(events_->item(event)->text());
  // The last three characters decide, in lower case, so "SONG.WAV" gives "wav" and is refused
  // before it reaches the speaker player.
  const QString tail = QString::fromStdString(value).right(3).toLower();
  if (tail == "mid" || tail == "wav") {
    Message(QMessageBox::Critical, kMidiOrWaveRefusal);
    return;
  }
  // Plays the row's present text, so a newly attached tune can be heard before OK saves it.
  PlaySpeakerAssignment(setup_.player ? *setup_.player : SpeakerMusicPlayer(), value,
                        setup_.uniform);
}

// Plays the highlighted tune by itself; no event needs to be selected and no row changes.
void PcSpeakerDialog::TestTune() {
  const int tune = HighlightedRow(tunes_);
  if (tune < 0) {
    Message(QMessageBox::Warning, "Highlight a tune first.");
    tunes_->setFocus();
    return;
  }
  PlayTuneEntry(setup_.player ? *setup_.player : SpeakerMusicPlayer(),
                tunes_->item(tune)->text().toStdString(), setup_.uniform);
}

// Writes each row back whether it changed or not, then the check box. enabled_ is updated before
// accept, so a caller sees the new state as soon as the dialog closes.
void PcSpeakerDialog::Confirm() {
  for (int i = 0; i < events_->count(); ++i) {
    const QString row = events_->item(i)->text();
    WriteIniString(kSpeakerSoundsSection, KeyOf(row), ValueOf(row), setup_.ini_path);
  }
  enabled_ = enable_->isChecked();
  // On is stored as -1 and off as 0.
  WriteIniString(kSoundSection, kEnabledKey, enabled_ ? "-1" : "0", setup_.ini_path);
  accept();
}

}  // namespace tarvolin
