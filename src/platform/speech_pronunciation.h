// The speech adapter's own pronunciation table: the game's texts as espeak-ng should read them.
#pragma once

#include <string>

namespace tarvolin {

// The game sends some words in the spellings another engine wanted ("kinggggg", "dimonds",
// "bie", a rank run into "of" as in "aceof spades"). This rewrites them into the words that
// were meant, leaving every other text as it is.
std::string SpeakableText(const std::string& text);

}  // namespace tarvolin
