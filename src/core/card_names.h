// Cards by name, as the tool and the tests write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/card.h"

namespace tarvolin {

// Rank "A", "2".."10" (or "T"), "J", "Q", "K" followed by the suit "S", "D", "C" or "H", in any
// letter case; "JK1" and "JK2" are the two jokers. Nothing for any other text.
std::optional<CardCode> ParseCardName(std::string_view text);

// The name ParseCardName reads back: "AS", "TD", "JK1"; "" for a code that is no card.
std::string CardName(CardCode code);

}  // namespace tarvolin
