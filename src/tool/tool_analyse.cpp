// tarvolin-tool analyse and paytable: the evaluator and the payout tables from the command line.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/games.h"
#include "core/hand_rank.h"
#include "core/payout_table.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// A card as its code (1..54), as rank and suit ("AS", "10H", "TD", "KC"), or "JK1"/"JK2".
std::optional<CardCode> ParseCard(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (std::isdigit(static_cast<unsigned char>(text[0])) && text.find_first_not_of("0123456789") == std::string::npos) {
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

std::optional<GameId> ParseGame(const std::vector<std::string>& args, std::vector<std::string>* rest) {
  std::optional<GameId> game;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--game" && i + 1 < args.size()) {
      const std::string& g = args[++i];
      if (g.size() == 1 && g[0] >= '1' && g[0] <= '8') game = static_cast<GameId>(g[0] - '0');
      else return std::nullopt;
    } else {
      rest->push_back(args[i]);
    }
  }
  if (!game) game = kJacksOrBetter;
  return game;
}

// One result line: code, name, paying row and event, the win at bets 1 to 5.
void PrintResult(GameId game, const FiveCards& cards, std::string* out) {
  const HandRank code = AnalyseHand(cards, game);
  char line[256];
  const auto paying = PayingRow(game, code);
  const PayoutTable& table = GetPayoutTable(game);
  int n = std::snprintf(line, sizeof line, "%d\t%.*s\t", code,
                        static_cast<int>(HandRankName(code).size()), HandRankName(code).data());
  out->append(line, n);
  if (paying) {
    n = std::snprintf(line, sizeof line, "row %d\t%.*s", paying->row,
                      static_cast<int>(paying->event.size()), paying->event.data());
    out->append(line, n);
    for (int bet = 1; bet <= 5; ++bet) {
      const int32_t win = (code == HAND_ROYAL_NATURAL && bet == 5)
                              ? kJackpotStart
                              : int32_t{table.row[paying->row].per_dollar} * bet;
      n = std::snprintf(line, sizeof line, "\t%d", win);
      out->append(line, n);
    }
  } else {
    out->append("-\t-\t0\t0\t0\t0\t0");
  }
  out->push_back('\n');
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
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if ((*cards)[i] == (*cards)[j]) {
        *error = "the same card twice: '" + words[j] + "'";
        return false;
      }
  return true;
}

int Analyse(const std::vector<std::string>& args) {
  std::vector<std::string> cards_args;
  auto game = ParseGame(args, &cards_args);
  if (!game) {
    std::fprintf(stderr, "tarvolin-tool analyse: the game must be 1..8\n");
    return 2;
  }
  std::string out, error;
  FiveCards cards;
  if (!cards_args.empty()) {
    if (!ParseHand(cards_args, &cards, &error)) {
      std::fprintf(stderr, "tarvolin-tool analyse: %s\n", error.c_str());
      return 2;
    }
    PrintResult(*game, cards, &out);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  // One hand per line from standard input.
  char buf[4096];
  long line_no = 0;
  int status = 0;
  std::vector<std::string> words;
  while (std::fgets(buf, sizeof buf, stdin)) {
    ++line_no;
    words.clear();
    for (char* tok = std::strtok(buf, " \t\r\n,"); tok; tok = std::strtok(nullptr, " \t\r\n,")) {
      words.emplace_back(tok);
    }
    if (words.empty()) continue;
    if (!ParseHand(words, &cards, &error)) {
      std::fprintf(stderr, "tarvolin-tool analyse: line %ld: %s\n", line_no, error.c_str());
      status = 2;
      break;
    }
    PrintResult(*game, cards, &out);
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return status;
}

int Paytable(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  auto game = ParseGame(args, &rest);
  if (!game || !rest.empty()) {
    std::fprintf(stderr, "tarvolin-tool paytable: usage: paytable --game N (N = 1..8)\n");
    return 2;
  }
  std::printf("%s\n", std::string(GetGameInfo(*game).window_caption).c_str());
  for (const auto& row : PayoutGridText(*game, kJackpotStart)) {
    std::printf("%-30s", row[0].c_str());
    for (int c = 1; c < kGridColumns; ++c) std::printf("%8s", row[c].c_str());
    std::printf("\n");
  }
  return 0;
}

CommandRegistration analyse("analyse",
                            "analyse [--game N] [CARD x5]   rank a hand (or one hand per line "
                            "of standard input); cards 1..54, AS, 10H, TD, KC, JK1, JK2",
                            &Analyse);
CommandRegistration paytable("paytable", "paytable --game N             print the payout grid",
                             &Paytable);

}  // namespace
}  // namespace tarvolin::tool
