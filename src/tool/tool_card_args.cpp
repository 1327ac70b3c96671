/*
 * Sorts a word by its characters alone: one made of digits is a code or nothing, and every other
 * non-empty word goes to ParseCardName.
 */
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

}  // namespace tarvolin::tool
