#include "tool/tool_card_args.h"

#include "core/card_names.h"

namespace tarvolin::tool {

std::optional<CardCode> ParseCard(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") == std::string_view::npos) {
    if (text.size() > 2) return std::nullopt;
    int code = 0;
    for (char c : text) code = 10 * code + (c - '0');
    if (code < 1 || code > 54) return std::nullopt;
    return static_cast<CardCode>(code);
  }
  return ParseCardName(text);
}

bool ParseHand(const std::vector<std::string>& words, FiveCards* cards, std::string* error) {
  if (words.size() != 5) {
    *error = "a hand needs 5 cards, got " + std::to_string(words.size());
    return false;
  }
  for (size_t i = 0; i < 5; ++i) {
    auto c = ParseCard(words[i]);
    if (!c) {
      *error = "not a card: '" + words[i] + "'";
      return false;
    }
    (*cards)[i] = *c;
  }
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      if ((*cards)[i] == (*cards)[j]) {
        *error = "the same card twice: '" + words[j] + "'";
        return false;
      }
    }
  }
  return true;
}

}  // namespace tarvolin::tool
