// tarvolin-tool advise and return: the value of every hold of a hand and the machine's return.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hold_values.h"
#include "core/machine_return.h"
#include "core/strategy_tables.h"
#include "tool/tool_card_args.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// What ParseArgs has read. The card words are kept as typed, because Advise converts them later
// and uses the same words in its messages and output.
struct StrategyArgs {
  std::optional<GameId> game;
  Stakes stakes;
  bool double_draw = false;
  bool break_even = false;
  std::vector<std::string> dead;  // --dead, for the second draw
  std::vector<std::string> cards;
};

// Accepts digits only, so the signs and leading spaces that strtoll would take are refused.
// `value` is written only on success.
bool ParseWhole(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoll reports overflow through errno but does not clear it on success, so an old error must
  // be removed first.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || v < low || v > high) return false;
  *value = v;
  return true;
}

// Reads the options both commands share; `with_cards` lets plain words through as cards.
bool ParseArgs(const std::vector<std::string>& args, bool with_cards, StrategyArgs* out,
               std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    long long v = 0;
    if (a == "--game") {
      // `has_value` is tested first, so the increment inside the condition never steps past the
      // last argument.
      if (!has_value || !ParseWhole(args[++i], 1, kGameCount, &v)) {
        *error = "--game needs a game number 1..8";
        return false;
      }
      out->game = static_cast<GameId>(v);
    } else if (a == "--bet") {
      if (!has_value || !ParseWhole(args[++i], 1, 5, &v)) {
        *error = "--bet needs a bet of 1..5 dollars";
        return false;
      }
      out->stakes.bet = static_cast<int>(v);
    } else if (a == "--jackpot") {
      if (!has_value || !ParseWhole(args[++i], 0, std::numeric_limits<int32_t>::max(), &v)) {
        *error = "--jackpot needs a whole number of dollars, 0..2147483647";
        return false;
      }
      out->stakes.jackpot = static_cast<int32_t>(v);
    } else if (a == "--double-draw") {
      out->double_draw = true;
    } else if (a == "--break-even" && !with_cards) {
      out->break_even = true;
    } else if (a == "--dead" && with_cards) {
      if (!has_value) {
        *error = "--dead needs the cards discarded at the first draw, as CARD,CARD...";
        return false;
      }
      std::stringstream list(args[++i]);
      // Items are split at commas and not checked here: "AS,,KD" yields an empty item, which
      // Advise refuses as not a card. A second --dead adds to the first.
      for (std::string card; std::getline(list, card, ',');) out->dead.push_back(card);
    } else if (with_cards && !(a.size() > 1 && a[0] == '-' && a[1] == '-')) {
      // Words with a single dash, such as "-5", also land here and are refused later by ParseHand,
      // while a mistyped "--" option is reported as unknown.
      out->cards.push_back(a);
    } else {
      *error = "unknown argument '" + a + "'";
      return false;
    }
  }
  // `game` is dereferenced without a check by both commands; this test is what allows that.
  if (!out->game) {
    *error = "--game N is required (N = 1..8)";
    return false;
  }
  return true;
}

int Fail(const char* command, const std::string& error) {
  std::fprintf(stderr, "tarvolin-tool %s: %s\n", command, error.c_str());
  return 2;
}

int Advise(const std::vector<std::string>& args) {
  StrategyArgs a;
  std::string error;
  FiveCards hand;
  // The order matters: ParseHand needs the card words that ParseArgs collects, and it runs only if
  // that succeeded.
  if (!ParseArgs(args, true, &a, &error) || !ParseHand(a.cards, &hand, &error)) {
    return Fail("advise", error);
  }
  const int deck = GetGameInfo(*a.game).deck_size;
  for (int i = 0; i < 5; ++i) {
    // Codes above the deck size are not in the deck: with 52 cards, the jokers 53 and 54 are
    // refused.
    if (hand[i] > deck) return Fail("advise", "'" + a.cards[i] + "' is not in this game's deck");
  }
  std::vector<CardCode> dead;
  // Each dead card must be a card of this deck, differ from the dead cards before it, and not be
  // in the hand, since one card cannot be in two places.
  for (const std::string& d : a.dead) {
    const auto c = ParseCard(d);
    if (!c) return Fail("advise", "not a card: '" + d + "'");
    if (*c > deck) return Fail("advise", "'" + d + "' is not in this game's deck");
    for (CardCode other : dead) {
      if (other == *c) return Fail("advise", "the same card twice: '" + d + "'");
    }
    for (CardCode other : hand) {
      if (other == *c) return Fail("advise", "'" + d + "' is in the hand and among --dead");
    }
    dead.push_back(*c);
  }
  if (dead.size() > 5) return Fail("advise", "at most five cards are discarded at a draw");
  if (a.double_draw && !dead.empty()) {
    return Fail("advise", "--dead belongs to the second draw, --double-draw to the first");
  }
  const auto tables = GameTables(*a.game);
  // For the first of two draws a table is built for these stakes and ranks the holds; otherwise
  // the hand is ranked directly, with the dead cards, if there are any, passed along.
  const HoldValues holds = a.double_draw ? DoubleDrawTable::Build(tables, a.stakes)->RankHolds(hand)
                                         : RankHolds(*tables, hand, a.stakes, dead);
  std::string out;
  for (const HoldValue& h : holds) {
    std::string line;
    for (int i = 0; i < 5; ++i) {
      // Bit i of `held` stands for the card in position i of the hand: a value of 5, binary 00101,
      // holds the first and third cards.
      if (!(h.held >> i & 1)) continue;
      if (!line.empty()) line += ' ';
      // The word as typed is printed, so "as" stays "as" and a code stays a code.
      line += a.cards[i];
    }
    // The hold of no card gets a dash, so that the first column is not empty.
    if (line.empty()) line = "-";
    char value[64];
    std::snprintf(value, sizeof value, "\t%.6f\n", h.value);
    out += line + value;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int Return(const std::vector<std::string>& args) {
  StrategyArgs a;
  std::string error;
  if (!ParseArgs(args, false, &a, &error)) return Fail("return", error);
  const auto tables = GameTables(*a.game);
  // MachineReturn gives a fraction; 0.98 would be printed as 98.000000.
  std::printf("%.6f\n", 100 * MachineReturn(tables, a.stakes, a.double_draw));
  if (a.break_even) {
    // Computed without `stakes`, so --bet and --jackpot change the return above but not this line.
    // An empty result is printed as "none" and is not an error.
    const auto jackpot = BreakEvenJackpot(tables, a.double_draw);
    if (jackpot) {
      std::printf("break-even jackpot %.2f\n", *jackpot);
    } else {
      std::printf("break-even jackpot none\n");
    }
  }
  return 0;
}

CommandRegistration advise(
    "advise",
    "advise --game N [--bet B] [--jackpot J] [--double-draw | --dead CARD,...] CARD x5\n"
    "                                every hold of the hand, best first, with its expected win",
    &Advise);
CommandRegistration machine_return(
    "return",
    "return --game N [--bet B] [--jackpot J] [--double-draw] [--break-even]\n"
    "                                the return in percent under the best holds (and the $5 "
    "jackpot that returns 100 %)",
    &Return);

}  // namespace
}  // namespace tarvolin::tool
