/*
 * Translates between short card names and card codes in both directions. Both functions rest on
 * the same order of ranks and suits, so the name of a valid card parses back to the same code.
 */
#include "core/card_names.h"

#include <cctype>

namespace tarvolin {
namespace {

constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "T", "J", "Q", "K"};
// The position of a letter is the suit number that MakeCard and Decompose use, so reordering the
// letters would change the suit of cards in both directions.
constexpr std::string_view kSuits = "SDCH";

}  // namespace

std::optional<CardCode> ParseCardName(std::string_view text) {
  // Read in place: the tool parses millions of names a second.
  auto upper = [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  if (text.size() == 3 && upper(text[0]) == 'J' && upper(text[1]) == 'K') {
    if (text[2] == '1') return kJoker1;
    if (text[2] == '2') return kJoker2;
    return std::nullopt;
  }
  if (text.size() < 2) return std::nullopt;
  const size_t suit = kSuits.find(upper(text.back()));
  if (suit == std::string_view::npos) return std::nullopt;
  int rank = 0;
  if (text.size() == 3 && text[0] == '1' && text[1] == '0') {
    rank = 10;
  } else if (text.size() == 2) {
    // Position plus one is the rank: T at position 9 gives 10, so "TD" becomes 13 * 1 + 10 = 23.
    static constexpr std::string_view kRankLetters = "A23456789TJQK";
    const size_t r = kRankLetters.find(upper(text[0]));
    if (r == std::string_view::npos) return std::nullopt;
    rank = static_cast<int>(r) + 1;
  } else {
    return std::nullopt;
  }
  return MakeCard(rank, static_cast<int>(suit));
}

std::string CardName(CardCode code) {
  if (code == kJoker1) return "JK1";
  if (code == kJoker2) return "JK2";
  if (code < 1 || code > 52) return "";
  const RankSuit rs = Decompose(code);
  return std::string(kRanks[rs.rank - 1]) + kSuits[rs.suit];
}

}  // namespace tarvolin
