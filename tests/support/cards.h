// Cards by name in the tests, read by the game's own parser.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/card_names.h"

namespace tarvolin::test {

// "AS", "TD", "JK1" ...; a name that is no card fails the test that wrote it.
inline CardCode C(std::string_view name) {
  const std::optional<CardCode> code = ParseCardName(name);
  if (!code) ADD_FAILURE() << "no card is called " << name;
  return code.value_or(CardCode{0});
}

}  // namespace tarvolin::test
