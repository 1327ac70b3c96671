/*
 * Checks which texts are to be spoken for what happens in a game, where an empty optional means
 * silence. Offers, results, paid hands and the exit follow the Monologue tick; the game's name
 * follows the speech flag. None silences both kinds.
 */
#include "sound/speech_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvolin {
namespace {

using Text = std::optional<std::string>;

TEST(SpokenTexts, EachOccasionSpeaksOnlyWithMonologueAndNeverWithNone) {
  const struct {
    const char* occasion;
    // The wrappers give functions with different parameters one signature, so a single loop can
    // try the same three states on each.
    std::function<Text(const SpeakingState&)> text;
    const char* expected;
  } occasions[] = {
      {"offer",
       [](const SpeakingState& s) {
         return TextOnDoubleOffer("Double or Nothing from 10 to 20. Yes or No?", s);
       },
       "Double or Nothing from 10 to 20. Yes or No?"},
      {"result", [](const SpeakingState& s) { return TextOnDoubleResult("You Tie!", s); },
       "You Tie!"},
      {"paid hand", [](const SpeakingState& s) { return TextOnHandName("full house", s); },
       "full house"},
      {"round", [](const SpeakingState& s) { return TextOnRoundResult("You Lose!", s); },
       "You Lose!"},
      {"exit", [](const SpeakingState& s) { return TextOnExit(s); }, "good bie!"},
  };
  for (const auto& o : occasions) {
    SCOPED_TRACE(o.occasion);
    EXPECT_EQ(o.text({.none_ticked = false, .monolog_ticked = true, .speech_flag = true}),
              Text(o.expected));
    EXPECT_EQ(o.text({.none_ticked = true, .monolog_ticked = true, .speech_flag = true}),
              std::nullopt);
    // Unticked Monologue reading keeps the speech flag, but these follow the tick.
    EXPECT_EQ(o.text({.none_ticked = false, .monolog_ticked = false, .speech_flag = true}),
              std::nullopt);
  }
}

TEST(SpokenTexts, TheGamesNameFollowsTheSpeechChoice) {
  const char* names[] = {"Jacks or Better", "Tens or Better", "Two Pairs",  "Deuces Wild",
                         "Jokers Wild",     "One-Eyed Jacks", "Joker Wild", "One-Eyed King"};
  // Tick off and flag on is the state left after Monologue is unticked: the five occasions above
  // stay silent in it, but the game's name is still spoken.
  const SpeakingState speaking{.none_ticked = false, .monolog_ticked = false, .speech_flag = true};
  for (int game = 1; game <= 8; ++game) {
    EXPECT_EQ(TextOnGameSelected(game, speaking), Text(names[game - 1]));
    EXPECT_EQ(SpokenGameName(game), names[game - 1]);
  }
  EXPECT_EQ(
      TextOnGameSelected(4, {.none_ticked = true, .monolog_ticked = true, .speech_flag = true}),
      std::nullopt);
  EXPECT_EQ(
      TextOnGameSelected(4, {.none_ticked = false, .monolog_ticked = true, .speech_flag = false}),
      std::nullopt);
  // Game numbers run from 1 to 8, so a number on either side has no name and gives no text even in
  // a state that allows speech.
  EXPECT_EQ(TextOnGameSelected(0, speaking), std::nullopt);
  EXPECT_EQ(TextOnGameSelected(9, speaking), std::nullopt);
}

}  // namespace
}  // namespace tarvolin
