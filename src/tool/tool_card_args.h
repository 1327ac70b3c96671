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

// Five distinct cards; on failure a one-line reason in *error.
bool ParseHand(const std::vector<std::string>& words, FiveCards* cards, std::string* error);

}  // namespace tarvolin::tool
