/*
 * Pairs game events with sound files and lets the user play either side before deciding. Rows come
 * from the Events section of the settings file as tab-separated list text, and that text is the
 * working copy: Attach and Detach rewrite it, TestEvent reads it and accept stores it. The file
 * lists supply the path to attach or play. Both test buttons go through TestMidiOrWave, which
 * remembers the last MIDI file so that StopTest can name it.
 */
#include "dialogs/game_events_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/tab_stop_delegate.h"
#include "platform/ini_file.h"

namespace tarvolin {
namespace {

constexpr const char* kCaption = "Assign MIDI/Wave Files to Game Events";
constexpr uint32_t kPortInUse = MCIERR_SEQ_PORT_INUSE;
constexpr const char* kNoSoundText = "<None>";

// Looks at the last three characters only, in lower case: "Song.MID" gives "mid" and true,
// "song.midi" gives "idi" and false. The cast to unsigned char matters because tolower is
// undefined for negative values, which the bytes of non-ASCII paths can be.
bool EndsWithMid(const std::string& s) {
  if (s.size() < 3) return false;
  std::string end = s.substr(s.size() - 3);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == "mid";
}

}  // namespace

// Keeps a reference to `media`, so that object must outlive the dialog; the path and the callback
// are moved in. The widgets get the dialog as parent and are deleted with it.
GameEventsDialog::GameEventsDialog(Multimedia& media, std::string ini_path, bool events_enabled,
                                   std::function<void(int)> help, QWidget* parent)
    : QDialog(parent),
      media_(media),
      ini_(std::move(ini_path)),
      help_(std::move(help)),
      events_enabled_(events_enabled) {
  setObjectName("frmGameEvents");
  setWindowTitle(kCaption);
  message = [this](const QString& text) { QMessageBox::warning(this, kCaption, text); };

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setItemDelegate(new TabStopDelegate({100, 200}, list_));
  for (const std::string& key : ReadIniKeys("Events", ini_)) {
    list_->addItem(QString::fromStdString(key + "\t" + ReadIniString("Events", key, ini_)));
  }
  auto* header = new QLabel(this);
  header->setObjectName("lblHeader");
  header->setText("Event");
  auto* file_header = new QLabel("File", this);
  // The same 100 is the first tab stop given to the row delegate above, so the two numbers have to
  // change together.
  file_header->setIndent(DialogUnitsToPixels(fontMetrics(), 100));

  // Made before the combo box's signal is connected, because the handler dereferences `lists_`.
  lists_ = new SoundFileLists(false, this);
  file_type_ = new QComboBox(this);
  file_type_->setObjectName("cboFileType");
  file_type_->addItems({"MIDI, WAV Files (*.mid;*.wav)", "MIDI Files (*.mid)", "WAV Files (*.wav)",
                        "All Files (*.*)"});
  connect(file_type_, &QComboBox::currentIndexChanged, this,
          [this] { lists_->SetPattern(PatternOfFileType(file_type_->currentText())); });
  file_type_->setCurrentIndex(0);
  // addItems made entry 0 current before the signal was connected, so setCurrentIndex(0) changes
  // nothing and emits nothing. Without this direct call the lists would keep their starting
  // pattern "*".
  lists_->SetPattern(PatternOfFileType(file_type_->currentText()));

  enable_ = new QCheckBox("Enable Game Events (MIDI/Waves)", this);
  enable_->setObjectName("chkEnable");
  enable_->setChecked(events_enabled);

  auto* attach = NamedButton(this, "cmdAttach", "&Attach Sound");
  auto* detach = NamedButton(this, "cmdDetach", "&Detach Sound");
  auto* test1 = NamedButton(this, "cmdTest1", "&Test");
  auto* test2 = NamedButton(this, "cmdTest2", "Test");
  auto* stop = NamedButton(this, "cmdStopTest", "&Stop Test");
  auto* ok = NamedButton(this, "cmdOK", "&OK");
  auto* cancel = NamedButton(this, "cmdCancel", "&Cancel");
  auto* help_button = NamedButton(this, "cmdHelp", "&Help");
  ok->setDefault(true);
  connect(attach, &QPushButton::clicked, this, &GameEventsDialog::Attach);
  connect(detach, &QPushButton::clicked, this, &GameEventsDialog::Detach);
  connect(test1, &QPushButton::clicked, this, &GameEventsDialog::TestEvent);
  connect(test2, &QPushButton::clicked, this, &GameEventsDialog::TestFile);
  connect(stop, &QPushButton::clicked, this, &GameEventsDialog::StopTest);
  connect(ok, &QPushButton::clicked, this, &GameEventsDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &GameEventsDialog::reject);
  connect(help_button, &QPushButton::clicked, this, &GameEventsDialog::Help);

  auto* headers = new QHBoxLayout;
  headers->addWidget(header);
  headers->addWidget(file_header, 1);
  auto* event_buttons = new QHBoxLayout;
  for (QPushButton* b : {attach, detach, test1, stop}) event_buttons->addWidget(b);
  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file_type_, 1);
  file_row->addWidget(test2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(enable_, 1);
  for (QPushButton* b : {ok, cancel, help_button}) bottom->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(headers);
  layout->addWidget(list_, 1);
  layout->addLayout(event_buttons);
  layout->addWidget(lists_, 1);
  layout->addLayout(file_row);
  layout->addLayout(bottom);
  resize(DialogUnitsToPixels(fontMetrics(), 330), 520);
}

void GameEventsDialog::Attach() {
  const QStringList files = lists_->SelectedFiles();
  if (files.isEmpty()) {
    message("Highlight a file first.");
    lists_->files()->setFocus();
    return;
  }
  QListWidgetItem* row = list_->currentItem();
  // A list can have a current row that is not highlighted, so both conditions are tested.
  if (row == nullptr || !row->isSelected()) {
    message("Highlight an Event first.");
    list_->setFocus();
    return;
  }
  // The lists were built for single selection, so the front entry is the only one.
  const QString path = lists_->PathOf(files.front());
  // The settings file holds one entry a line: a line break in the name would split it.
  if (std::any_of(path.begin(), path.end(),
                  [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; })) {
    message(
        "The name of this file holds a line break or another control character, which the "
        "settings file cannot keep. Rename the file to attach it.");
    return;
  }
  // Only the text before the first tab is the event's key. Rebuilding the row from it drops the
  // earlier file: "Deal<TAB>/a.wav" with /b.mid attached becomes "Deal<TAB>/b.mid". Nothing
  // reaches the settings file until accept.
  const QString key = row->text().section('\t', 0, 0);
  row->setText(key + '\t' + path);
}

// Swaps the path for the text "<None>", which accept stores like a path, so the event's key stays
// in the section.
void GameEventsDialog::Detach() {
  QListWidgetItem* row = list_->currentItem();
  if (row == nullptr || !row->isSelected()) {
    message("Highlight an Event first.");
    return;
  }
  row->setText(row->text().section('\t', 0, 0) + '\t' + kNoSoundText);
}

// `needs_midi_device` matters for MIDI files only: TestFile passes true and stays silent when
// there is no output device, while TestEvent passes false and sends the command regardless.
void GameEventsDialog::TestMidiOrWave(const std::string& path, bool needs_midi_device) {
  if (EndsWithMid(path)) {
    if (needs_midi_device && media_.MidiOutGetNumDevs() == 0) return;
    // While another file plays the port refuses this one, and Stop Test keeps aiming at the
    // file that was heard.
    if (media_.mciSendString("Play " + path) != kPortInUse) last_tested_ = path;
  } else {
    media_.sndPlaySound(path, SND_ASYNC);
  }
}

void GameEventsDialog::TestEvent() {
  QListWidgetItem* row = list_->currentItem();
  if (row == nullptr || !row->isSelected()) {
    message("Highlight an Event first.");
    list_->setFocus();
    return;
  }
  TestMidiOrWave(row->text().section('\t', 1).toStdString(), false);
}

void GameEventsDialog::TestFile() {
  const QStringList files = lists_->SelectedFiles();
  if (files.isEmpty()) return;
  TestMidiOrWave(lists_->PathOf(files.front()).toStdString(), true);
}

// `last_tested_` starts empty and EndsWithMid rejects an empty string, so no command goes out
// before a MIDI file has been played from here.
void GameEventsDialog::StopTest() {
  if (media_.MidiOutGetNumDevs() == 0) return;
  if (EndsWithMid(last_tested_)) media_.mciSendString("stop " + last_tested_);
}

// Writes each row back, changed or not, splitting at the first tab just as the rows were joined.
// `events_enabled_` is updated here alone, so after Cancel the getter still gives the
// constructor's value.
void GameEventsDialog::accept() {
  for (int i = 0; i < list_->count(); ++i) {
    const QString text = list_->item(i)->text();
    WriteIniString("Events", text.section('\t', 0, 0).toStdString(),
                   text.section('\t', 1).toStdString(), ini_);
  }
  events_enabled_ = enable_->isChecked();
  WriteIniString("Sound", "EventsEnabled", events_enabled_ ? "-1" : "0", ini_);
  QDialog::accept();
}

// Reads the sound from the settings file, not from the list, so a file attached but not yet
// accepted is not the one heard. The callback may be empty and is tested before the call.
void GameEventsDialog::Help() {
  media_.sndPlaySound(ReadIniString("Events", "Events Help", ini_), SND_ASYNC);
  if (help_) help_(230);
}

}  // namespace tarvolin
