#include "sound/midi_playlist.h"

namespace tarvolin {

void MidiPlaylist::Play() {
  // An empty list still sends "Play " with no file; the port refuses it.
  if (media_.MidiOutGetNumDevs() != 0) {
    media_.mciSendString("Play " + (entries_.empty() ? std::string() : entries_.front()));
  }
  if (entries_.size() > 1 || repeat) {
    next_ = 1;
    timer_ = true;
    playing_ = true;
  }
}

void MidiPlaylist::Tick() {
  if (!timer_) return;
  if (next_ >= static_cast<int>(entries_.size())) {
    if (!repeat) {
      timer_ = false;
      playing_ = false;
      return;
    }
    next_ = 0;
  }
  const std::string path = next_ < static_cast<int>(entries_.size()) ? entries_[next_] : "";
  if (media_.mciSendString("Play " + path) == MCIERR_SEQ_PORT_INUSE) return;
  ++next_;
}

int MidiPlaylist::PlayingIndex() const {
  // After the list has wrapped round, the file playing is the last one.
  const int last = static_cast<int>(entries_.size()) - 1;
  return next_ == 0 || next_ - 1 > last ? last : next_ - 1;
}

void MidiPlaylist::StopMidiPlayList() {
  if (media_.MidiOutGetNumDevs() != 0) {
    const int index = PlayingIndex();
    media_.mciSendString("stop " + (index >= 0 ? entries_[index] : std::string()));
  }
  // Without a device there is nothing to stop, but the timer must not run on.
  timer_ = false;
  playing_ = false;
}

void MidiPlaylist::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  if (playing_) {
    if (index == PlayingIndex()) {
      StopMidiPlayList();
    } else if (index < next_) {
      --next_;
    }
  }
  entries_.erase(entries_.begin() + index);
}

void MidiPlaylist::RemoveAll() {
  if (playing_) StopMidiPlayList();
  entries_.clear();
}

}  // namespace tarvolin
