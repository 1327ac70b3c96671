// The music-string player: parses the speaker's music language and queues its tones.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/speaker_driver.h"

namespace tarvolin {

// Each value is named after the command letter that sets it.
struct MusicPlayerState {
  int16_t T = 0;  // tempo passed to the driver
  int16_t V = 0;  // volume passed to the driver
  int16_t M = 0;  // articulation: 0 normal, 1 legato, 2 staccato
  int16_t I = 0;  // transposition in half steps; kept from play to play
  int16_t O = 0;  // current octave
  int16_t L = 0;  // default note length (1 whole ... 32)
  int16_t U = 0;  // duration unit: the driver duration of a 32nd note
  int16_t D = 0;  // current duration in driver units; kept from play to play
  int16_t N = 0;  // last note number of the N command; kept from play to play
};

inline constexpr char kQueueSizeMessage[] = "Insufficient memory for SetVoiceQueueSize";

class MusicPlayer {
 public:
  // Shows a message to the player (a message box in the game) and returns once it is dismissed.
  using MessageFn = std::function<void(const std::string& text)>;

  explicit MusicPlayer(VoiceQueueDriver& driver, MessageFn message = {});

  // Opens the speaker afresh, queues every tone of `music` and starts the queue; returns
  // without waiting for the sound. When the driver refuses every queue size, nothing plays.
  void PlayMusicString(const std::string& music);

  // Executes one command (a letter with its argument characters) against the state.
  void ParseMusicCommand(const std::string& command);

  const MusicPlayerState& state() const { return state_; }
  MusicPlayerState& mutable_state() { return state_; }
  VoiceQueueDriver& driver() { return driver_; }
  void SetMessageHandler(MessageFn message) { message_ = std::move(message); }

 private:
  bool SizeQueue();
  void Accent();
  void PlayNote(char letter, const std::string& command);

  VoiceQueueDriver& driver_;
  MessageFn message_;
  MusicPlayerState state_;
};

// The game's player on the real speaker (SpeakerSoundDriver::Instance()).
MusicPlayer& SpeakerMusicPlayer();

}  // namespace tarvolin
