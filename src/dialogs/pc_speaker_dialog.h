// The dialog that assigns speaker tunes to game events and tries them (frmPCSpeaker).
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <functional>
#include <string>

#include "sound/music_player.h"
#include "sound/tune_library.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace tarvolin {

class PcSpeakerDialog : public QDialog {
  Q_OBJECT

 public:
  // The help topic of the two event-sound dialogs.
  static constexpr int kHelpContext = 230;

  struct Ports {
    std::string ini_path;                // the settings file
    bool speaker_sounds_enabled = true;  // PCSoundsEnabled as the game has it now
    MusicPlayer* player = nullptr;       // plays the tests; SpeakerMusicPlayer() when null
    std::function<void(int context)> help;
    RandomSource uniform;  // draws the Random Tune; the clock-seeded one when empty
    // Shows a message titled with the dialog's caption and waits for it to be dismissed;
    // a QMessageBox when empty.
    std::function<void(QMessageBox::Icon icon, const QString& text)> message;
  };

  explicit PcSpeakerDialog(Ports setup, QWidget* parent = nullptr);

  // PCSoundsEnabled after OK (the check box); as given when the dialog was cancelled.
  bool SpeakerSoundsEnabled() const { return enabled_; }

 private:
  void Attach();
  void Detach();
  void TestEvent();
  void TestTune();
  void Confirm();
  void Message(QMessageBox::Icon icon, const QString& text);
  int HighlightedRow(QListWidget* list) const;

  Ports setup_;
  bool enabled_;
  QListWidget* events_;
  QListWidget* tunes_;
  QCheckBox* enable_;
};

}  // namespace tarvolin
