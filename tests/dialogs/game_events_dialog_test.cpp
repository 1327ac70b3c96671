/*
 * Checks the dialog that ties sound files to game events, from its lists and filters to what it
 * writes to the ini file. Each test gets a fresh folder with its own ini and sound files, and a
 * fake multimedia layer that records commands and waves instead of playing them. Open builds the
 * dialog on these, and its messages and help topics are collected in the fixture for the tests to
 * compare.
 */
#include "dialogs/game_events_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "platform/ini_file.h"
#include "sound/midi_fake_mci.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using Strings = std::vector<std::string>;

// QApplication keeps referring to argc and argv for its whole life, so they are static. The
// instance check lets every test share one application, as Qt allows no second.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

class GameEventsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ini_ = dir_.file("TARVOLIN.INI");
    test::WriteWholeFile(ini_,
                         "[Sound]\nEventsEnabled=0\n[Events]\nFlush=flush.mid\nYou Win=won.mid\n"
                         "Straight=/s/ding.wav\n");
    sounds_ = dir_.file("sounds");
    std::filesystem::create_directory(sounds_);
    // One MIDI file, one wave file with a capital extension and one that is neither, so each
    // filter has something to show or hide.
    for (const char* f : {"a.mid", "b.WAV", "c.txt"}) test::WriteWholeFile(sounds_ + "/" + f, "x");
  }
  std::unique_ptr<GameEventsDialog> Open() {
    // Both callbacks write into the fixture, so the dialog must not outlive it; the tests hold it
    // in a local.
    auto d = std::make_unique<GameEventsDialog>(media_, ini_, false,
                                                [this](int t) { topics_.push_back(t); });
    d->message = [this](const QString& m) { messages_.push_back(m.toStdString()); };
    d->file_lists()->SetFolder(QString::fromStdString(sounds_));
    return d;
  }
  static QListWidget* Events(GameEventsDialog& d) { return d.findChild<QListWidget*>("List1"); }
  static QStringList Rows(GameEventsDialog& d) {
    QStringList rows;
    for (int i = 0; i < Events(d)->count(); ++i) rows << Events(d)->item(i)->text();
    return rows;
  }
  static void Click(GameEventsDialog& d, const char* name) {
    d.findChild<QPushButton*>(name)->click();
  }
  static void HighlightFile(GameEventsDialog& d, const QString& name) {
    QListWidget* files = d.findChild<QListWidget*>("File1");
    // value(0) gives null when no name matches, where plain indexing would run off an empty list.
    files->setCurrentItem(files->findItems(name, Qt::MatchExactly).value(0));
  }

  test::TempFolder dir_;
  std::string ini_, sounds_;
  test::FakeMultimedia media_;
  Strings messages_;
  std::vector<int> topics_;
};

TEST_F(GameEventsDialogTest, ShowsTheEventsAndTheFileFilters) {
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), "Assign MIDI/Wave Files to Game Events");
  EXPECT_EQ(Rows(*d),
            (QStringList{"Flush\tflush.mid", "You Win\twon.mid", "Straight\t/s/ding.wav"}));
  QListWidget* files = d->findChild<QListWidget*>("File1");
  auto names = [&] {
    QStringList n;
    for (int i = 0; i < files->count(); ++i) n << files->item(i)->text();
    return n;
  };
  EXPECT_EQ(names(), (QStringList{"a.mid", "b.WAV"}));
  QComboBox* type = d->findChild<QComboBox*>("cboFileType");
  ASSERT_EQ(type->count(), 4);
  // The opening filter hides c.txt. Index 2 leaves waves only and must accept "b.WAV" despite its
  // capitals; index 3 lets everything through.
  type->setCurrentIndex(2);
  EXPECT_EQ(names(), QStringList{"b.WAV"});
  type->setCurrentIndex(3);
  EXPECT_EQ(names(), (QStringList{"a.mid", "b.WAV", "c.txt"}));
  EXPECT_FALSE(d->findChild<QCheckBox*>("chkEnable")->isChecked());
  EXPECT_GE(d->findChild<QComboBox*>("drv_Source")->count(), 1);
}

TEST_F(GameEventsDialogTest, AttachAndDetachNeedHighlightsAndOkWritesEveryRow) {
  auto d = Open();
  // With nothing highlighted only the file is asked for; the missing event is reported once a file
  // is chosen. Each click gives a single message.
  Click(*d, "cmdAttach");
  EXPECT_EQ(messages_, Strings{"Highlight a file first."});
  HighlightFile(*d, "a.mid");
  Click(*d, "cmdAttach");
  Click(*d, "cmdDetach");
  EXPECT_EQ(messages_, (Strings{"Highlight a file first.", "Highlight an Event first.",
                                "Highlight an Event first."}));

  Events(*d)->setCurrentRow(1);
  Click(*d, "cmdAttach");
  Events(*d)->setCurrentRow(2);
  Click(*d, "cmdDetach");
  // An attached file is stored with its full path, and a detached event keeps its row with
  // "<None>" in place of a name.
  EXPECT_EQ(Rows(*d), (QStringList{"Flush\tflush.mid",
                                   "You Win\t" + QString::fromStdString(sounds_) + "/a.mid",
                                   "Straight\t<None>"}));
  // Nothing is written before OK.
  EXPECT_EQ(ReadIniString("Events", "Straight", ini_), "/s/ding.wav");
  d->findChild<QCheckBox*>("chkEnable")->setChecked(true);
  Click(*d, "cmdOK");
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(d->events_enabled());
  EXPECT_EQ(ReadIniString("Events", "You Win", ini_), sounds_ + "/a.mid");
  EXPECT_EQ(ReadIniString("Events", "Straight", ini_), "<None>");
  EXPECT_EQ(ReadIniString("Events", "Flush", ini_), "flush.mid");
  // A ticked box is stored as -1, not 1.
  EXPECT_EQ(ReadIniString("Sound", "EventsEnabled", ini_), "-1");
}

TEST_F(GameEventsDialogTest, AFileNameWithALineBreakIsNotAttached) {
  // Written as it stands, this name would end its own line and open a [Settings] section with a
  // WipeNo key.
  test::WriteWholeFile(sounds_ + "/bad\n[Settings]\nWipeNo=0.wav", "x");
  auto d = Open();
  HighlightFile(*d, "bad\n[Settings]\nWipeNo=0.wav");
  Events(*d)->setCurrentRow(0);
  Click(*d, "cmdAttach");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("line break"), std::string::npos);
  EXPECT_EQ(Events(*d)->item(0)->text(), "Flush\tflush.mid");
  Click(*d, "cmdOK");
  // Looks in the ini after OK, since an unchanged row alone would not prove that no such section
  // was written.
  EXPECT_EQ(ReadIniKeys("Settings", ini_), std::vector<std::string>{});
}

TEST_F(GameEventsDialogTest, CancelWritesNothing) {
  const std::string before = test::ReadWholeFile(ini_);
  auto d = Open();
  Events(*d)->setCurrentRow(0);
  Click(*d, "cmdDetach");
  d->findChild<QCheckBox*>("chkEnable")->setChecked(true);
  Click(*d, "cmdCancel");
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(test::ReadWholeFile(ini_), before);
}

TEST_F(GameEventsDialogTest, TestsPlayAndStopTestStopsTheFileThatWasHeard) {
  auto d = Open();
  // No event highlighted, also with a current row that is not highlighted: the message only.
  Click(*d, "cmdTest1");
  // setCurrentRow also selects the row; clearing the selection leaves it current but not
  // highlighted, and the dialog must go by the highlight.
  Events(*d)->setCurrentRow(0);
  Events(*d)->clearSelection();
  Click(*d, "cmdTest1");
  EXPECT_TRUE(media_.commands.empty());
  EXPECT_TRUE(media_.waves.empty());
  EXPECT_EQ(messages_, (Strings{"Highlight an Event first.", "Highlight an Event first."}));
  Events(*d)->setCurrentRow(0);
  Click(*d, "cmdTest1");
  HighlightFile(*d, "a.mid");
  Click(*d, "cmdTest2");  // refused: flush.mid still plays
  Click(*d, "cmdStopTest");
  // The refused play still appears as a command, yet the stop must name flush.mid, the file that
  // was started.
  EXPECT_EQ(media_.commands,
            (Strings{"Play flush.mid", "Play " + sounds_ + "/a.mid", "stop flush.mid"}));

  // Nothing is playing now, so the same file starts and the next stop names it.
  Click(*d, "cmdTest2");
  Click(*d, "cmdStopTest");
  EXPECT_EQ(media_.commands.back(), "stop " + sounds_ + "/a.mid");

  // Row 2 holds a wave file, which goes out as an asynchronous wave and not as a MIDI command.
  Events(*d)->setCurrentRow(2);
  Click(*d, "cmdTest1");
  HighlightFile(*d, "b.WAV");
  Click(*d, "cmdTest2");
  using Wave = std::pair<std::string, unsigned>;
  EXPECT_EQ(media_.waves,
            (std::vector<Wave>{{"/s/ding.wav", SND_ASYNC}, {sounds_ + "/b.WAV", SND_ASYNC}}));

  // Without a MIDI device neither the play nor the stop may send a command, so the count stays
  // put.
  media_.midi_devices = 0;
  const std::size_t sent = media_.commands.size();
  HighlightFile(*d, "a.mid");
  Click(*d, "cmdTest2");
  Click(*d, "cmdStopTest");
  EXPECT_EQ(media_.commands.size(), sent);
}

TEST_F(GameEventsDialogTest, HelpPlaysItsSoundAndOpensTopic230) {
  // Stored before the dialog is built, so the test holds whether the entry is read on opening or
  // on the click.
  WriteIniString("Events", "Events Help", "/s/help.wav", ini_);
  auto d = Open();
  Click(*d, "cmdHelp");
  ASSERT_EQ(media_.waves.size(), 1u);
  EXPECT_EQ(media_.waves[0].first, "/s/help.wav");
  EXPECT_EQ(topics_, std::vector<int>{230});
}

}  // namespace
}  // namespace tarvolin
