#include "core/card_names.h"

#include <cctype>

namespace tarvolin {
namespace {

constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "T", "J", "Q", "K"};
constexpr std::string_view kSuits = "SDCH";

}  // namespace

std::optional<CardCode> ParseCardName(std::string_view text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "JK1") return kJoker1;
  if (t == "JK2") return kJoker2;
  if (t.size() < 2) return std::nullopt;
  const size_t suit = kSuits.find(t.back());
  if (suit == std::string_view::npos) return std::nullopt;
  std::string_view rank = std::string_view(t).substr(0, t.size() - 1);
  if (rank == "10") rank = "T";
  for (int r = 0; r < 13; ++r) {
    if (rank == kRanks[r]) return MakeCard(r + 1, static_cast<int>(suit));
  }
  return std::nullopt;
}

std::string CardName(CardCode code) {
  if (code == kJoker1) return "JK1";
  if (code == kJoker2) return "JK2";
  if (code < 1 || code > 52) return "";
  const RankSuit rs = Decompose(code);
  return std::string(kRanks[rs.rank - 1]) + kSuits[rs.suit];
}

}  // namespace tarvolin
