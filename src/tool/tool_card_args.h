// Cards given on the command line: codes 1..54 (at most two digits, "07" is 7), or by name as
// the core reads them: rank and suit ("AS", "10H", "TD"), "JK1", "JK2", letters in either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hand_rank.h"

namespace tarvolin::tool {

std::optional<CardCode> ParseCard(std::string_view text);

// Five distinct cards from five words (strings or views); on failure a one-line reason in *error.
template <typename Word>
bool ParseHand(const std::vector<Word>& words, FiveCards* cards, std::string* error) {
  if (words.size() != 5) {
    *error = "a hand needs 5 cards, got " + std::to_string(words.size());
    return false;
  }
  for (size_t i = 0; i < 5; ++i) {
    auto c = ParseCard(words[i]);
    if (!c) {
      *error = "not a card: '" + std::string(words[i]) + "'";
      return false;
    }
    (*cards)[i] = *c;
  }
  for (size_t i = 0; i < 5; ++i) {
    for (size_t j = i + 1; j < 5; ++j) {
      if ((*cards)[i] == (*cards)[j]) {
        *error = "the same card twice: '" + std::string(words[j]) + "'";
        return false;
      }
    }
  }
  return true;
}

}  // namespace tarvolin::tool
