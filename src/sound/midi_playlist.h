// The MIDI play list: files played one after another, the next one tried on every timer tick.
#pragma once

#include <string>
#include <vector>

#include "platform/mci.h"

namespace tarvolin {

// The end of a file is found by polling: each tick tries the next file, and the MIDI port
// refuses it (MCIERR_SEQ_PORT_INUSE) for as long as the previous one still plays. The owner
// runs a 3-second timer while timer_enabled() is true.
class MidiPlaylist {
 public:
  static constexpr int kTickMilliseconds = 3000;

  explicit MidiPlaylist(Multimedia& media) : media_(media) {}

  const std::vector<std::string>& entries() const { return entries_; }
  int next_index() const { return next_; }
  bool playing() const { return playing_; }
  bool timer_enabled() const { return timer_; }
  bool repeat = false;

  void Add(const std::string& path) { entries_.push_back(path); }
  // Starts the first file; with more files, or with repeat, the timer takes over.
  void Play();
  void Tick();
  // Stops the file that plays and the timer.
  void StopMidiPlayList();
  // Removing the file that plays stops the list; entries above it move the next index up.
  void Remove(int index);
  void RemoveAll();

 private:
  int PlayingIndex() const;

  Multimedia& media_;
  std::vector<std::string> entries_;
  int next_ = 0;
  bool playing_ = false;
  bool timer_ = false;
};

}  // namespace tarvolin
