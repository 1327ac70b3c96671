/*
 * Works the MIDI play list dialog on four small files in a temporary folder, with a fake
 * multimedia device that logs its commands. Files go from the folder's list to the play list, and
 * a timer then moves playback from one entry to the next. The tests call Tick() themselves after
 * telling the fake that a file has finished, so they need not wait for the timer.
 */
#include "dialogs/play_midi_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "sound/midi_fake_mci.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using Strings = std::vector<std::string>;

class PlayMidiDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    // Becomes the global instance and is left alive for the tests that follow.
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    folder_ = dir_.path().string();
    // The files hold no music; only their names matter to the lists and the fake device.
    for (const char* f : {"one.mid", "two.MID", "three.mid", "notes.txt"}) {
      test::WriteWholeFile(dir_.file(f), "x");
    }
    dialog_ = std::make_unique<PlayMidiDialog>(media_);
    dialog_->file_lists()->SetFolder(QString::fromStdString(folder_));
  }
  QListWidget* Files() { return dialog_->findChild<QListWidget*>("File1"); }
  QListWidget* Entries() { return dialog_->findChild<QListWidget*>("lst_Source"); }
  QTimer* Timer() { return dialog_->findChild<QTimer*>("Timer1"); }
  void Click(const char* name) { dialog_->findChild<QPushButton*>(name)->click(); }
  void AddAll() {
    // The files are listed by name, so the play list becomes one, three, two.
    Files()->selectAll();
    Click("btn_Add");
  }

  test::TempFolder dir_;
  std::string folder_;
  // The dialog is built on this object, so it is declared first and destroyed last.
  test::FakeMultimedia media_;
  std::unique_ptr<PlayMidiDialog> dialog_;
};

TEST_F(PlayMidiDialogTest, AddsTheHighlightedFilesInListOrder) {
  ASSERT_EQ(Files()->count(), 3);  // *.mid, in any letter case
  // Highlighted from the bottom up, to show that the order of selection does not matter.
  Files()->item(2)->setSelected(true);
  Files()->item(0)->setSelected(true);
  Click("btn_Add");
  ASSERT_EQ(Entries()->count(), 2);
  EXPECT_EQ(Entries()->item(0)->text().toStdString(), folder_ + "/one.mid");
  EXPECT_EQ(Entries()->item(1)->text().toStdString(), folder_ + "/two.MID");
  // The second file type also lets notes.txt through, which makes four.
  dialog_->findChild<QComboBox*>("cboFileType")->setCurrentIndex(1);
  EXPECT_EQ(Files()->count(), 4);
}

TEST_F(PlayMidiDialogTest, PlayRunsTheTimerUntilTheListIsDone) {
  AddAll();
  EXPECT_EQ(Timer()->interval(), 3000);
  EXPECT_FALSE(Timer()->isActive());
  Click("cmdPlay");
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_TRUE(dialog_->Playing());
  // Each round ends a file and lets the dialog notice. The first two ticks start the next file;
  // the third finds none left and stops the timer.
  for (int i = 0; i < 3; ++i) {
    media_.FinishFile();
    dialog_->Tick();
  }
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_FALSE(dialog_->Playing());
  EXPECT_EQ(media_.commands,
            (Strings{"Play " + folder_ + "/one.mid", "Play " + folder_ + "/three.mid",
                     "Play " + folder_ + "/two.MID"}));
}

TEST_F(PlayMidiDialogTest, RemovingThePlayingFileStopsTheList) {
  AddAll();
  Click("cmdPlay");
  Click("btn_Remove");  // nothing highlighted: nothing removed
  EXPECT_EQ(Entries()->count(), 3);
  // Row 0 is the file being played, so removing it must stop the device as well.
  Entries()->setCurrentRow(0);
  Click("btn_Remove");
  EXPECT_EQ(media_.commands.back(), "stop " + folder_ + "/one.mid");
  EXPECT_EQ(Entries()->count(), 2);
  EXPECT_FALSE(Timer()->isActive());
  // With Repeat on the list would start over, so this shows that emptying it ends playback all the
  // same.
  dialog_->findChild<QCheckBox*>("chkRepeat")->setChecked(true);
  Click("cmdPlay");
  EXPECT_TRUE(Timer()->isActive());
  Click("btn_RemoveAll");
  EXPECT_EQ(Entries()->count(), 0);
  EXPECT_FALSE(dialog_->Playing());
}

TEST_F(PlayMidiDialogTest, OkHidesAndPlaysOnWhileCancelAndTheCloseBoxStopAndDiscard) {
  AddAll();
  dialog_->show();
  Click("cmdPlay");
  Click("btn_OK");
  // OK only hides the window: the timer and the entries live on in the dialog object.
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_EQ(Entries()->count(), 3);

  dialog_->show();
  dialog_->close();  // the window's close box
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(dialog_->Playing());
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(Entries()->count(), 0);
  EXPECT_EQ(media_.commands.back(), "stop " + folder_ + "/one.mid");

  // Closing emptied the list, so it is filled again before Cancel is tried.
  AddAll();
  dialog_->findChild<QCheckBox*>("chkRepeat")->setChecked(true);
  dialog_->show();
  Click("cmdPlay");
  Click("btn_Cancel");
  EXPECT_FALSE(dialog_->Playing());
  EXPECT_EQ(Entries()->count(), 0);
  // Cancel resets the Repeat box too, not just the list.
  EXPECT_FALSE(dialog_->findChild<QCheckBox*>("chkRepeat")->isChecked());
}

}  // namespace
}  // namespace tarvolin
