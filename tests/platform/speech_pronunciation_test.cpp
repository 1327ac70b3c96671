/*
 * Sends a table of texts through SpeakableText and compares the whole result, both for spellings
 * it must repair and for texts it must leave alone.
 */
#include "platform/speech_pronunciation.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// A rewrite has to respect word limits: "kingdom offers" holds both "king" and "of" yet comes back
// unchanged, while "kinggggof" is split into two words.
TEST(SpeakableText, RewritesTheGamesSpellingsIntoTheMeantWords) {
  const struct {
    const char* sent;
    const char* spoken;
  } cases[] = {
      {"kingggggof spades", "king of spades"},
      {"kinggggg", "king"},
      {"kinggggof dimonds", "king of diamonds"},
      {"aceof spades", "ace of spades"},
      {"10of hearts", "10 of hearts"},
      {"2of clubs", "2 of clubs"},
      {"queenof dimonds", "queen of diamonds"},
      {"good bie!", "good bye!"},
      // Texts that are already right stay exactly as they are.
      {"king", "king"},
      {"Joker", "Joker"},
      {"Wild Card!", "Wild Card!"},
      {"Jacks or Better", "Jacks or Better"},
      {"Double or Nothing from 10 to 20. Yes or No?",
       "Double or Nothing from 10 to 20. Yes or No?"},
      {"royal flush - Natural", "royal flush - Natural"},
      {"I getting dizzy!", "I getting dizzy!"},
      {"kingdom offers", "kingdom offers"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SpeakableText(c.sent), c.spoken) << c.sent;
}

}  // namespace
}  // namespace tarvolin
