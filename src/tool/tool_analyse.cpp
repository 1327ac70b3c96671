// tarvolin-tool analyse and paytable: the evaluator and the payout tables from the command line.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/games.h"
#include "core/hand_rank.h"
#include "core/payout_table.h"
#include "tool/tool_card_args.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// Takes out --game with its value wherever it stands and puts the other words into `rest` in their
// order. Without --game the game is kJacksOrBetter; with several, the last one counts. A --game at
// the very end has no value and goes into `rest`, where the caller treats it as any other word.
// Nothing is returned when a value is not a single digit from 1 to 8.
std::optional<GameId> ParseGame(const std::vector<std::string>& args,
                                std::vector<std::string>* rest) {
  std::optional<GameId> game;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--game" && i + 1 < args.size()) {
      const std::string& g = args[++i];
      if (g.size() == 1 && g[0] >= '1' && g[0] <= '8')
        game = static_cast<GameId>(g[0] - '0');
      else
        return std::nullopt;
    } else {
      rest->push_back(args[i]);
    }
  }
  if (!game) game = kJacksOrBetter;
  return game;
}

// One result line: code, name, paying row and event, the win at bets 1 to 5.
std::string ResultLine(GameId game, HandRank code) {
  // Holds one piece of the line at a time; `out` collects the pieces.
  char line[256];
  const auto paying = PayingRow(game, code);
  const PayoutTable& table = GetPayoutTable(game);
  std::string out;
  // The length is passed along with the text, so printing does not rely on a zero byte after the
  // name.
  int n = std::snprintf(line, sizeof line, "%d\t%.*s\t", code,
                        static_cast<int>(HandRankName(code).size()), HandRankName(code).data());
  out.append(line, n);
  if (paying) {
    n = std::snprintf(line, sizeof line, "row %d\t%.*s", paying->row,
                      static_cast<int>(paying->event.size()), paying->event.data());
    out.append(line, n);
    for (int bet = 1; bet <= 5; ++bet) {
      // A natural royal flush at bet 5 wins the jackpot's starting amount instead of five times
      // its row. Other wins grow with the bet: a row of 9 per dollar gives 9, 18, 27, 36 and 45.
      const int32_t win = (code == HAND_ROYAL_NATURAL && bet == 5)
                              ? kJackpotStart
                              : int32_t{table.row[paying->row].per_dollar} * bet;
      n = std::snprintf(line, sizeof line, "\t%d", win);
      out.append(line, n);
    }
  } else {
    // Fills the same seven columns as a paying row, so every line has nine fields separated by
    // tabs.
    out.append("-\t-\t0\t0\t0\t0\t0");
  }
  out.push_back('\n');
  return out;
}

// The result line of every hand-rank code of a game, made once: a line depends on the code alone.
class ResultLines {
 public:
  explicit ResultLines(GameId game) : game_(game) {
    for (int code = kLowest; code <= HAND_ROYAL_NATURAL; ++code) {
      // Subtracting kLowest puts the lowest code in slot 0.
      lines_[code - kLowest] = ResultLine(game, static_cast<HandRank>(code));
    }
  }
  // The hand is ranked at every call; only the text is reused. A code outside the table is
  // formatted on the spot, since it has no slot in the array.
  void Append(const FiveCards& cards, std::string* out) const {
    const HandRank code = AnalyseHand(cards, game_);
    if (code >= kLowest && code <= HAND_ROYAL_NATURAL)
      out->append(lines_[code - kLowest]);
    else
      out->append(ResultLine(game_, code));
  }

 private:
  static constexpr int kLowest = HAND_FOUR_DEUCES;
  GameId game_;
  std::array<std::string, HAND_ROYAL_NATURAL - kLowest + 1> lines_;
};

// Standard input in large blocks, handed out a line at a time (without its newline).
class LineReader {
 public:
  // Borrows the file and does not close it. The buffer starts at 1 MiB and grows only for a longer
  // line.
  explicit LineReader(FILE* in) : in_(in), buffer_(1 << 20) {}

  // The view points into buffer_, so it is valid only until the next call, which may move or
  // resize the buffer. A last line without a newline is still returned, and a newline at the very
  // end adds no empty line.
  bool Next(std::string_view* line) {
    for (;;) {
      // Worked out again on each round, because the move and the resize below change where the
      // unread bytes lie.
      const char* start = buffer_.data() + begin_;
      const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
      if (newline) {
        *line = std::string_view(start, newline - start);
        // The extra 1 steps over the newline: "AS KC\n" has five characters and moves begin_ by
        // six.
        begin_ += line->size() + 1;
        return true;
      }
      if (eof_) {
        if (begin_ == end_) return false;
        *line = std::string_view(start, end_ - begin_);
        begin_ = end_;
        return true;
      }
      // Keep the unfinished line at the front and read more after it.
      std::memmove(buffer_.data(), start, end_ - begin_);
      // With begin_ at 900 and end_ at 1000, the 100 unread bytes now occupy 0 to 99 and end_
      // becomes 100.
      end_ -= begin_;
      begin_ = 0;
      // True when one unfinished line fills the buffer. Without more room fread would be asked for
      // 0 bytes, return 0, and be taken for the end of the input.
      if (end_ == buffer_.size()) buffer_.resize(2 * buffer_.size());
      const size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, in_);
      end_ += got;
      // A short read is not the end; only an empty one is. The next round then hands out what is
      // left.
      if (got == 0) eof_ = true;
    }
  }

 private:
  FILE* in_;
  std::vector<char> buffer_;
  // The unread bytes run from begin_ up to, but not including, end_; end_ never exceeds the
  // buffer's size.
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
};

// The words of a line, split at blanks, tabs, carriage returns and commas.
void SplitWords(std::string_view line, std::vector<std::string_view>* words) {
  // The caller's vector is emptied and reused for each line. The words are views into `line` and
  // last no longer than its text.
  words->clear();
  size_t i = 0;
  auto is_gap = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == ','; };
  while (i < line.size()) {
    while (i < line.size() && is_gap(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !is_gap(line[i])) ++i;
    // After a gap at the end of the line no characters follow and no word is added, so "AS,,KC "
    // gives two words.
    if (i > start) words->push_back(line.substr(start, i - start));
  }
}

int Analyse(const std::vector<std::string>& args) {
  std::vector<std::string> cards_args;
  auto game = ParseGame(args, &cards_args);
  if (!game) {
    std::fprintf(stderr, "tarvolin-tool analyse: the game must be 1..8\n");
    return 2;
  }
  // Formats the lines once, before the first hand, so that a long input costs a lookup per hand.
  const ResultLines results(*game);
  std::string out, error;
  FiveCards cards;
  if (!cards_args.empty()) {
    if (!ParseHand(cards_args, &cards, &error)) {
      std::fprintf(stderr, "tarvolin-tool analyse: %s\n", error.c_str());
      return 2;
    }
    results.Append(cards, &out);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  // One hand per line from standard input.
  LineReader reader(stdin);
  std::string_view line;
  long line_no = 0;
  int status = 0;
  std::vector<std::string_view> words;
  out.reserve(1 << 20);
  while (reader.Next(&line)) {
    // Blank lines are counted too, so the number in an error message matches the input.
    ++line_no;
    SplitWords(line, &words);
    if (words.empty()) continue;
    if (!ParseHand(words, &cards, &error)) {
      std::fprintf(stderr, "tarvolin-tool analyse: line %ld: %s\n", line_no, error.c_str());
      status = 2;
      // The first bad hand ends the run, but the results before it are still written after the
      // loop.
      break;
    }
    results.Append(cards, &out);
    // Written in blocks to save calls. Stopping 256 bytes short of the reserved 1 MiB leaves room
    // for one more result line below that length.
    if (out.size() > (1 << 20) - 256) {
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
  // A word left over is refused, so "paytable 3" prints the usage instead of the default game's
  // table.
  if (!game || !rest.empty()) {
    std::fprintf(stderr, "tarvolin-tool paytable: usage: paytable --game N (N = 1..8)\n");
    return 2;
  }
  std::printf("%s\n", std::string(GetGameInfo(*game).window_caption).c_str());
  for (const auto& row : PayoutGridText(*game, kJackpotStart)) {
    // The first column is padded on the right to 30 characters, the others on the left to 8. A
    // longer text is not cut but pushes the rest of its row along.
    std::printf("%-30s", row[0].c_str());
    for (int c = 1; c < kGridColumns; ++c) std::printf("%8s", row[c].c_str());
    std::printf("\n");
  }
  return 0;
}

// Analyse is local to this namespace and is reached through the pointer given here. This object
// and the next are set up as globals, with no call from a function.
CommandRegistration analyse("analyse",
                            "analyse [--game N] [CARD x5]   rank a hand (or one hand per line "
                            "of standard input); cards 1..54, AS, 10H, TD, KC, JK1, JK2",
                            &Analyse);
CommandRegistration paytable("paytable", "paytable --game N             print the payout grid",
                             &Paytable);

}  // namespace
}  // namespace tarvolin::tool
