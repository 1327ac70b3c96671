// What the game says aloud besides the cards, and on which condition it says it.
#pragma once

#include <optional>
#include <string>

namespace tarvolin {

// The menu state that decides whether a text is spoken.
struct SpeakingState {
  bool none_ticked = false;     // mnu_None: all sound off, nothing is ever said
  bool monolog_ticked = false;  // mnu_Monolog: cards are read by the speech engine
  bool speech_flag = false;     // speech reading was chosen last (stays set when unticked)
};

// The name said when game 1..8 is chosen ("Jacks or Better" .. "One-Eyed King"); "" otherwise.
std::string SpokenGameName(int game_id);

inline constexpr const char* kGoodbyeText = "good bie!";

// Each gives the text to pass to the host's Say, or nothing when the game stays silent. The
// waits before speaking are the caller's (listed with each).

// A game was chosen from the Payout Table menu (not when a saved game is loaded).
std::optional<std::string> TextOnGameSelected(int game_id, const SpeakingState& s);
// The Double or Nothing offer, as the message line shows it; said 0.5 s after it appears.
std::optional<std::string> TextOnDoubleOffer(const std::string& message, const SpeakingState& s);
// The end of a Double or Nothing pick or its "NO" ("You Win!", "You Lose!", "You Tie!"), as
// the message line shows it.
std::optional<std::string> TextOnDoubleResult(const std::string& message, const SpeakingState& s);
// The name of the highlighted payout row (column 0 of the grid), after a preview and, 0.25 s
// after the final evaluation, for a paid hand. The caller says it only while the grid
// highlight is on.
std::optional<std::string> TextOnHandName(const std::string& row_name, const SpeakingState& s);
// A settled round without Double or Nothing ("You Win!", "You Lose!"), 0.25 s after it shows.
std::optional<std::string> TextOnRoundResult(const std::string& message, const SpeakingState& s);
// File, Exit (not a close by the window's own button): said before the window unloads.
std::optional<std::string> TextOnExit(const SpeakingState& s);

}  // namespace tarvolin
