#include "tool/tool_card_args.h"

#include <cctype>

namespace tarvolin::tool {

std::optional<CardCode> ParseCard(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (std::isdigit(static_cast<unsigned char>(text[0])) &&
      text.find_first_not_of("0123456789") == std::string::npos) {
    if (text.size() > 2) return std::nullopt;
    int code = std::stoi(text);
    if (code < 1 || code > 54) return std::nullopt;
    return static_cast<CardCode>(code);
  }
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "JK1") return kJoker1;
  if (t == "JK2") return kJoker2;
  const std::string rank_text = t.substr(0, t.size() - 1);
  const char suit_char = t.back();
  static const std::string kSuits = "SDCH";
  const size_t suit = kSuits.find(suit_char);
  if (suit == std::string::npos) return std::nullopt;
  static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int r = 0; r < 13; ++r) {
    if (rank_text == kRanks[r] || (r == 9 && rank_text == "T")) {
      return MakeCard(r + 1, static_cast<int>(suit));
    }
  }
  return std::nullopt;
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
