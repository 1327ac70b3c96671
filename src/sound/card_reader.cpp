/*
 * Turns a card code into a spoken text or phrase files, sent out through the caller's ports.
 * ReadCardAloud settles the cases in order: sound off, joker, code out of range, wild card, then
 * plain rank and suit. Speech wins over phrases wherever both flags are set. Empty locate and
 * pause ports fall back to defaults here.
 */
#include "sound/card_reader.h"

#include <chrono>
#include <thread>

#include "core/games.h"
#include "platform/program_folder.h"

namespace tarvolin {
namespace {

// Index 0 unused: ranks run 1 (ace) .. 13 (king). The speech words are the engine's own
// spellings, sent as they are; the engine adapter knows how to say them.
constexpr const char* kRankFiles[14] = {
    "",          "ACE.WAV",   "TWO.WAV",  "THREE.WAV", "FOUR.WAV", "FIVE.WAV",  "SIX.WAV",
    "SEVEN.WAV", "EIGHT.WAV", "NINE.WAV", "TEN.WAV",   "JACK.WAV", "QUEEN.WAV", "KING.WAV"};
constexpr const char* kRankWords[14] = {"",  "ace", "2", "3",  "4",    "5",     "6",
                                        "7", "8",   "9", "10", "jack", "queen", "kinggggg"};
constexpr const char* kSuitFiles[4] = {"SPADES.WAV", "DIAMONDS.WAV", "CLUBS.WAV", "HEARTS.WAV"};
constexpr const char* kSuitWords[4] = {"of spades", "of dimonds", "of clubs", "of hearts"};

std::string Locate(const CardReaderPorts& ports, const std::string& name) {
  if (ports.locate) return ports.locate(name);
  if (auto found = FindShippedFile(name)) return *found;
  return ProgramFolder() + "/" + name;
}

void Pause(const CardReaderPorts& ports, double seconds) {
  if (ports.pause) {
    ports.pause(seconds);
  } else if (!InstantWaits()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

// Plays a phrase, trying again while the player refuses it, within kPhraseTries.
void PlayPhrase(const CardReaderPorts& ports, const char* file, unsigned flags) {
  if (!ports.play_wave) return;
  const std::string path = Locate(ports, file);
  for (int attempt = 1; attempt <= kPhraseTries; ++attempt) {
    if (ports.play_wave(path, flags)) return;
    // No pause follows the last try, so three refusals cost two pauses, 0.4 seconds.
    if (attempt < kPhraseTries) Pause(ports, kPhrasePause);
  }
}

void Say(const CardReaderPorts& ports, const std::string& text) {
  if (ports.speech != nullptr) ports.speech->FBSayCardName(text);
}

}  // namespace

// A rank outside the table gives an empty string instead of reading past the array.
const char* RankPhraseFile(int rank) { return rank >= 1 && rank <= 13 ? kRankFiles[rank] : ""; }
const char* SuitPhraseFile(int suit) { return suit >= 0 && suit <= 3 ? kSuitFiles[suit] : ""; }

void ReadCardAloud(CardCode card, const CardReadingState& state, const CardReaderPorts& ports) {
  if (state.none_ticked) return;
  // Jokers must be handled before the 1..52 check, which silently drops other codes.
  if (IsJoker(card)) {
    if (state.speech_flag) {
      Say(ports, "Joker");
    } else if (state.wave_flag && ports.play_wave) {
      // This phrase is started once and not waited for or retried, unlike the ones sent through
      // PlayPhrase.
      ports.play_wave(Locate(ports, kJokerPhraseFile), PhraseFlags::SND_ASYNC);
    }
    return;
  }
  if (card < 1 || card > 52) return;
  const RankSuit rs = Decompose(card);
  // IsValidGame comes first so that game_id is cast and looked up only when it names a game. A
  // Double or Nothing round never announces wild cards.
  const bool wild = !state.double_or_nothing && IsValidGame(state.game_id) &&
                    GetGameInfo(static_cast<GameId>(state.game_id)).read_as_wild &&
                    IsWildCard(card, static_cast<GameId>(state.game_id));
  if (wild) {
    if (state.speech_flag) {
      Say(ports, "Wild Card!");
    } else if (state.wave_flag) {
      PlayPhrase(ports, kWildCardPhraseFile, PhraseFlags::SND_SYNC);
    }
    return;
  }
  if (state.speech_flag) {
    std::string text = kRankWords[rs.rank];
    // No space is added, so rank 1 with suit 0 gives "aceof spades"; SpeakableText has a rule that
    // splits such words. The king of suit 1 goes from "kingggggof dimonds" through "kingof
    // dimonds" to "king of diamonds".
    if (!state.double_or_nothing) text += kSuitWords[rs.suit];
    Say(ports, text);
  } else if (state.wave_flag) {
    // Sent without NOSTOP, so the rank does not ask to be refused while an earlier sound is
    // playing.
    PlayPhrase(ports, kRankFiles[rs.rank], PhraseFlags::SND_SYNC);
    // NOSTOP makes the suit wait for whatever still sounds, so the two words never overlap.
    if (!state.double_or_nothing) {
      PlayPhrase(ports, kSuitFiles[rs.suit], PhraseFlags::SND_SYNC | PhraseFlags::SND_NOSTOP);
    }
  }
}

}  // namespace tarvolin
