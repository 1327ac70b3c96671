// The modeless window that plays a list of MIDI files one after another.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include "dialogs/game_events_dialog_file_lists.h"
#include "platform/mci.h"
#include "sound/midi_playlist.h"

namespace tarvolin {

// frmPlayMIDI. OK hides the window and the list plays on; Cancel, Escape and the close box stop
// the list and discard it (the window comes back as freshly loaded), so no file is left
// playing with nobody to stop it.
class PlayMidiDialog : public QDialog {
 public:
  explicit PlayMidiDialog(Multimedia& media, QWidget* parent = nullptr);

  // For the main window at exit: whether the list is being advanced, and stopping it.
  bool Playing() const { return list_.playing(); }
  void StopMidiPlayList();

  SoundFileLists* file_lists() const { return lists_; }
  const MidiPlaylist& playlist() const { return list_; }

  void Add();
  void Remove();
  void RemoveAll();
  void Play();
  void Tick();
  void reject() override;

 private:
  void Refresh();

  MidiPlaylist list_;
  SoundFileLists* lists_;
  QComboBox* file_type_;
  QListWidget* entries_;
  QCheckBox* repeat_;
  QTimer* timer_;
};

}  // namespace tarvolin
