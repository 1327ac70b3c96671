// Announcing a card as it is turned face up: through the speech engine or the recorded phrases.
#pragma once

#include <functional>
#include <string>

#include "core/card.h"
#include "platform/speech_engine.h"

namespace tarvolin {

// The wave player's flags, with the platform's values.
struct PhraseFlags {
  static constexpr unsigned SND_SYNC = 0;     // return when the sound has been played
  static constexpr unsigned SND_ASYNC = 1;    // return at once
  static constexpr unsigned SND_NOSTOP = 16;  // refuse (false) while another sound plays
};

// Plays a WAV file with PhraseFlags; true when it was played.
using PlayWaveFn = std::function<bool(const std::string& path, unsigned flags)>;

// What decides how a card is read.
struct CardReadingState {
  bool none_ticked = false;        // mnu_None: all sound off
  bool speech_flag = false;        // reading by the speech engine chosen
  bool wave_flag = false;          // reading by the phrase files chosen
  int game_id = 1;                 // 1..8: the game whose wild cards are announced
  bool double_or_nothing = false;  // a Double or Nothing round is being played
};

struct CardReaderPorts {
  SpeechEngine* speech = nullptr;  // none: speech reading says nothing
  PlayWaveFn play_wave;            // empty: phrase reading plays nothing
  // Waits between the tries of a phrase that did not play. Empty: sleeps, except when every
  // wait of the game is instant.
  std::function<void(double seconds)> pause;
  // The full path of a phrase file by its name. Empty: the shipped file (program folder first),
  // else the name in the program folder, which the player answers with its default sound.
  std::function<std::string(const std::string& name)> locate;
};

// A synchronous phrase that does not play is tried this often, kPhrasePause apart, and then
// skipped, so that a phrase that can never play does not stall the deal.
inline constexpr int kPhraseTries = 3;
inline constexpr double kPhrasePause = 0.2;

// Announces card `card` (1..54). Returns when its phrases have been played, at once for speech.
void ReadCardAloud(CardCode card, const CardReadingState& state, const CardReaderPorts& ports);

// The phrase file of each rank 1..13 and suit 0..3 ("ACE.WAV", "SPADES.WAV"), and the two
// special phrases: every file the reading may ask for.
const char* RankPhraseFile(int rank);
const char* SuitPhraseFile(int suit);
inline constexpr const char* kJokerPhraseFile = "JOKER.WAV";
inline constexpr const char* kWildCardPhraseFile = "WILDCARD.WAV";

}  // namespace tarvolin
