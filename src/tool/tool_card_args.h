// Cards given on the command line: codes 1..54, rank and suit ("AS", "10H", "TD"), "JK1", "JK2".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hand_rank.h"

namespace tarvolin::tool {

std::optional<CardCode> ParseCard(const std::string& text);

// Five distinct cards; on failure a one-line reason in *error.
bool ParseHand(const std::vector<std::string>& words, FiveCards* cards, std::string* error);

}  // namespace tarvolin::tool
