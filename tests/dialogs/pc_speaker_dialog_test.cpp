/*
 * Runs the PC speaker dialog against a settings file in a temporary folder and a driver that
 * records tones instead of sounding them. Assignments are read from the file when a dialog opens,
 * edited in its lists and written back by OK. Help requests, messages and random draws go through
 * callbacks set up in Open(), so the fixture can record or fix them. A test that changes the file
 * must therefore do so before it opens the dialog that should see the change. The last test
 * measures the drawn list pixel by pixel.
 */
#include "dialogs/pc_speaker_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/ini_file.h"
#include "platform/speaker_recording_driver.h"
#include "support/support.h"

namespace tarvolin {
namespace {

// Returns the application already running, or makes one on the first call. It is never deleted, so
// it outlasts the widgets of all tests here.
QApplication& App() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

class PcSpeakerDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ini = tmp.file("TARVOLIN.INI");
    // One event for each kind of assignment: a low tune number, a two-digit one, a wave file and
    // none. The switch is stored as -1 when on.
    test::WriteWholeFile(ini,
                         "[Sound]\nPCSoundsEnabled=-1\n"
                         "[PC Speaker Sounds]\n"
                         "Flush=1    1812 Overture\n"
                         "Straight=12   Boogie\n"
                         "You Lose=C:\\SOUNDS\\LOST.WAV\n"
                         "Game Exit=<None>\n");
  }

  std::unique_ptr<PcSpeakerDialog> Open(bool enabled = true) {
    // The callbacks capture the fixture, which outlives the dialogs because the tests hold those
    // in local variables.
    PcSpeakerDialog::Ports setup;
    setup.ini_path = ini;
    setup.speaker_sounds_enabled = enabled;
    setup.player = &player;
    setup.help = [this](int context) { help.push_back(context); };
    // A fixed draw makes the Random Tune predictable: 0.0 picks tune 1.
    setup.uniform = [] { return 0.0; };
    // Records the message instead of showing a box, which would wait for a user.
    setup.message = [this](QMessageBox::Icon icon, const QString& text) {
      messages.push_back({icon, text.toStdString()});
    };
    return std::make_unique<PcSpeakerDialog>(setup);
  }

  template <typename T>
  static T* Find(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Click(QWidget* dialog, const char* name) { Find<QPushButton>(dialog, name)->click(); }
  static void Highlight(QWidget* dialog, const char* list, int row) {
    Find<QListWidget>(dialog, list)->setCurrentRow(row);
  }
  // Every value the dialog can change, as the settings file holds them.
  std::vector<std::string> Settings() const {
    // Holds values, not the file's text, so two results are equal even if the file was laid out
    // anew. The switch comes last.
    std::vector<std::string> out;
    for (const auto& key : ReadIniKeys("PC Speaker Sounds", ini))
      out.push_back(key + "=" + ReadIniString("PC Speaker Sounds", key, ini));
    out.push_back(ReadIniString("Sound", "PCSoundsEnabled", ini));
    return out;
  }
  // A row's text is the event's name, a tab and its assignment.
  static std::string Row(QWidget* dialog, int row) {
    return Find<QListWidget>(dialog, "List1")->item(row)->text().toStdString();
  }

  test::TempFolder tmp;
  std::string ini;
  // Must stand before the player, which is built on it: members are initialised in the order of
  // declaration.
  RecordingVoiceQueueDriver driver;
  MusicPlayer player{driver};
  std::vector<int> help;
  std::vector<std::pair<QMessageBox::Icon, std::string>> messages;
};

TEST_F(PcSpeakerDialogTest, ShowsTheAssignmentsTheTunesAndTheSwitch) {
  // The file says the switch is on, but the box must follow the value passed in, so it ends up
  // unchecked.
  auto d = Open(false);
  EXPECT_EQ(d->objectName(), "frmPCSpeaker");
  EXPECT_EQ(d->windowTitle(), "Assign PC Speaker Sounds to Game Events");
  auto* events = Find<QListWidget>(d.get(), "List1");
  ASSERT_EQ(events->count(), 4);
  EXPECT_EQ(Row(d.get(), 0), "Flush\t1    1812 Overture");
  EXPECT_EQ(Row(d.get(), 3), "Game Exit\t<None>");
  auto* tunes = Find<QListWidget>(d.get(), "lstTunes");
  // Tunes 0 to 82 make 83 rows, so a row's index is also its tune number.
  ASSERT_EQ(tunes->count(), 83);
  EXPECT_EQ(tunes->item(0)->text(), "0    Random Tune");
  EXPECT_EQ(tunes->item(82)->text(), "82   Whistle");
  auto* enable = Find<QCheckBox>(d.get(), "chkEnable");
  EXPECT_EQ(enable->text(), "Enable Game Events (PC Speaker sounds)");
  EXPECT_FALSE(enable->isChecked());
  const std::pair<const char*, const char*> buttons[] = {{"cmdAttach", "&Attach Sound"},
                                                         {"cmdDetach", "&Detach Sound"},
                                                         {"cmdTest1", "&Test"},
                                                         {"cmdTest2", "Test"},
                                                         {"cmdOK", "&OK"},
                                                         {"cmdCancel", "&Cancel"},
                                                         {"cmdHelp", "&Help"}};
  for (const auto& [name, caption] : buttons)
    EXPECT_EQ(Find<QPushButton>(d.get(), name)->text(), caption);
}

TEST_F(PcSpeakerDialogTest, AttachAndDetachNeedTheirHighlights) {
  auto d = Open();
  // With nothing highlighted, Attach asks for the tune first; once a tune is chosen, it asks for
  // the event. Detach needs only an event.
  Click(d.get(), "cmdAttach");
  Highlight(d.get(), "lstTunes", 39);
  Click(d.get(), "cmdAttach");
  Click(d.get(), "cmdDetach");
  using Msg = std::pair<QMessageBox::Icon, std::string>;
  EXPECT_EQ(messages, (std::vector<Msg>{{QMessageBox::Warning, "Highlight a tune first."},
                                        {QMessageBox::Warning, "Highlight an Event first."},
                                        {QMessageBox::Warning, "Highlight an Event first."}}));
  Highlight(d.get(), "List1", 1);
  Click(d.get(), "cmdAttach");
  EXPECT_EQ(Row(d.get(), 1), "Straight\t39   Greensleeves");
  Highlight(d.get(), "List1", 0);
  Click(d.get(), "cmdDetach");
  EXPECT_EQ(Row(d.get(), 0), "Flush\t<None>");
  // Still the three warnings from above: a successful attach or detach says nothing.
  EXPECT_EQ(messages.size(), 3u);
}

TEST_F(PcSpeakerDialogTest, TestsPlayTunesAndRefuseMidiAndWaveFiles) {
  auto d = Open();
  Click(d.get(), "cmdTest1");  // no event highlighted: nothing happens
  // With no tune highlighted, this button does complain; that is the one message counted next.
  Click(d.get(), "cmdTest2");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(driver.calls().empty());

  Highlight(d.get(), "List1", 2);  // a WAV file
  Click(d.get(), "cmdTest1");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].first, QMessageBox::Critical);
  // rfind() from position 0 can match only at the very start, so this checks the beginning of the
  // message and leaves the rest open.
  EXPECT_EQ(messages[1].second.rfind(
                "Use the Game Events menu option to assign/play MIDI or WAV files.", 0),
            0u);
  EXPECT_TRUE(driver.calls().empty());

  Highlight(d.get(), "List1", 3);  // <None>
  Click(d.get(), "cmdTest1");
  EXPECT_TRUE(driver.calls().empty());

  Highlight(d.get(), "List1", 1);
  Click(d.get(), "cmdTest1");
  // The row reads "12   Boogie", and the number at its head selects the music.
  EXPECT_EQ(TuneString(), TuneMusic(12));
  EXPECT_FALSE(driver.Tones().empty());

  Highlight(d.get(), "lstTunes", 0);  // the Random Tune, drawn as tune 1 here
  Click(d.get(), "cmdTest2");
  EXPECT_EQ(TuneString(), TuneMusic(1));

  // A music file assigned by hand is played as one.
  test::WriteWholeFile(tmp.file("x.mus"), "t120\nh440");
  // The dialog already open keeps its old rows, so a second one is opened to pick up this
  // assignment.
  WriteIniString("PC Speaker Sounds", "Flush", tmp.file("x.mus"), ini);
  auto d2 = Open();
  // Drops what the earlier tunes left behind, or the count of one tone below could not hold.
  driver.Clear();
  Highlight(d2.get(), "List1", 0);
  Click(d2.get(), "cmdTest1");
  ASSERT_EQ(driver.Tones().size(), 1u);
  EXPECT_EQ(driver.Tones()[0].hz, 440);
}

TEST_F(PcSpeakerDialogTest, OkWritesEveryRowAndTheSwitchCancelWritesNothing) {
  // Cancel is held to the exact text of the file, while OK without changes is held only to the
  // same values.
  const std::string before = test::ReadWholeFile(ini);
  const auto settings = Settings();
  {
    auto d = Open();
    Highlight(d.get(), "List1", 0);
    Click(d.get(), "cmdDetach");
    Find<QCheckBox>(d.get(), "chkEnable")->setChecked(false);
    Click(d.get(), "cmdCancel");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // The box was cleared before Cancel, yet the dialog must still report the switch it was opened
    // with.
    EXPECT_TRUE(d->SpeakerSoundsEnabled());
  }
  EXPECT_EQ(test::ReadWholeFile(ini), before);
  {
    auto d = Open();  // confirmed without changes: everything stays
    Click(d.get(), "cmdOK");
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  // The switch is compared as text, so a checked box has to be written as -1 and not as 1.
  EXPECT_EQ(Settings(), settings);
  {
    auto d = Open();
    Highlight(d.get(), "List1", 0);
    Click(d.get(), "cmdDetach");
    Find<QCheckBox>(d.get(), "chkEnable")->setChecked(false);
    Click(d.get(), "cmdOK");
    EXPECT_FALSE(d->SpeakerSoundsEnabled());
  }
  // A detached event keeps its key and gets "<None>" as its value; the row that was not touched
  // keeps its path.
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Flush", ini), "<None>");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "You Lose", ini), "C:\\SOUNDS\\LOST.WAV");
  EXPECT_EQ(ReadIniInt("Sound", "PCSoundsEnabled", ini), 0);
}

TEST_F(PcSpeakerDialogTest, HelpAsksForTheEventSoundsTopic) {
  auto d = Open();
  Click(d.get(), "cmdHelp");
  // The callback receives the topic's number, once for one click.
  EXPECT_EQ(help, (std::vector<int>{230}));
}

// Every event's tune stands in the second column, under "Tune or File", however long the event's
// name: the longest of the defaults is wider than the first tab stop.
TEST_F(PcSpeakerDialogTest, EveryTuneStandsInTheColumnUnderItsHeading) {
  // Replaces the fixture's file with names of very different widths, so a tune that merely follows
  // its name would miss the column.
  test::WriteWholeFile(ini,
                       "[PC Speaker Sounds]\n"
                       "Flush=1    1812 Overture\n"
                       "Royal Flush - Natural=14   Camptown Races\n"
                       "Royal Flush - Wild=6    Bach Prelude No. 1\n"
                       "You Win=0    Random Tune\n");
  auto d = Open();
  // The dialog has to be laid out before positions in it mean anything.
  d->show();
  auto* list = Find<QListWidget>(d.get(), "List1");
  auto* heading = Find<QWidget>(d.get(), "lblTuneOrFile");
  const QImage image = list->viewport()->grab().toImage();
  // Both positions are taken relative to the dialog and subtracted, which gives the heading's
  // place in the viewport's picture. A heading at 200 and a viewport at 20 give 180.
  const int heading_x = heading->mapTo(d.get(), QPoint(0, 0)).x() -
                        list->viewport()->mapTo(d.get(), QPoint(0, 0)).x();
  const QFontMetrics fm = list->fontMetrics();
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->item(row)->text();
    const QString key = text.left(text.indexOf('\t'));
    const QRect rect = list->visualItemRect(list->item(row));
    // The first column with ink after the key's own text is where the tune starts.
    int tune_x = -1;
    // Starts one average character past the name, so the edge of its last letter is not taken for
    // the tune. The inner break leaves only the vertical scan; the test on tune_x ends this loop.
    for (int x = rect.left() + fm.horizontalAdvance(key) + fm.averageCharWidth();
         x <= rect.right() && tune_x < 0; ++x) {
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Darker than middle grey counts as ink, so faint smoothed edges are passed over.
        if (qGray(image.pixel(x, y)) < 128) {
          tune_x = x;
          break;
        }
      }
    }
    // A few pixels of play are allowed, since a letter's ink need not begin exactly where its
    // column does.
    EXPECT_NEAR(tune_x, heading_x, 3) << key.toStdString();
  }
}

}  // namespace
}  // namespace tarvolin
