// The dialog that assigns MIDI and WAV files to game events.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>

#include "dialogs/game_events_dialog_file_lists.h"
#include "platform/mci.h"

namespace tarvolin {

// frmGameEvents. Shows the `Events` section of `ini_path`, one "event<TAB>file" row each;
// OK writes every row back and EventsEnabled from the check box, Cancel writes nothing.
class GameEventsDialog : public QDialog {
 public:
  GameEventsDialog(Multimedia& media, std::string ini_path, bool events_enabled,
                   std::function<void(int topic)> help, QWidget* parent = nullptr);

  // The check box's state as it was accepted with OK.
  bool events_enabled() const { return events_enabled_; }

  // Shows a warning titled with the dialog's caption; tests replace it.
  std::function<void(const QString& text)> message;

  SoundFileLists* file_lists() const { return lists_; }

  void Attach();
  void Detach();
  void TestEvent();
  void TestFile();
  void StopTest();
  void accept() override;
  void Help();

 private:
  void TestMidiOrWave(const std::string& path, bool needs_midi_device);

  Multimedia& media_;
  std::string ini_;
  std::function<void(int)> help_;
  bool events_enabled_;
  std::string last_tested_;

  QListWidget* list_;
  SoundFileLists* lists_;
  QComboBox* file_type_;
  QCheckBox* enable_;
};

}  // namespace tarvolin
