// tarvolin-tool deals: the machine's shuffled decks, round after round, for auditing the generator.
#include <cstdio>
#include <string>
#include <vector>

#include "core/poker_machine.h"
#include "core/quiet_host.h"
#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

// A host without a window, which only notes the faces dealt.
class DealRecorder : public QuietHost {
 public:
  void ShowCardFace(int, CardCode code) override { faces.push_back(code); }

  std::vector<CardCode> faces;
};

bool ParseNumber(const std::string& text, long long low, long long high, long long* out) {
  if (text.empty() || text.size() > 12 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *out = std::stoll(text);
  return *out >= low && *out <= high;
}

int Deals(const std::vector<std::string>& args) {
  long long game = 1, count = 0;
  bool have_count = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool has_value = i + 1 < args.size();
    if (args[i] == "--game" && has_value && ParseNumber(args[i + 1], 1, 8, &game)) {
      ++i;
    } else if (args[i] == "--count" && has_value &&
               ParseNumber(args[i + 1], 0, 1'000'000'000'000LL, &count)) {
      have_count = true;
      ++i;
    } else {
      std::fprintf(stderr, "tarvolin-tool deals: bad argument '%s' (--game 1..8 --count K)\n",
                   args[i].c_str());
      return 2;
    }
  }
  if (!have_count) {
    std::fprintf(stderr, "tarvolin-tool deals: --count K is missing\n");
    return 2;
  }
  DealRecorder host;
  PokerMachine machine(host);
  machine.NewGame();
  machine.SelectGame(static_cast<GameId>(game), false);
  std::string out;
  for (long long round = 0; round < count; ++round) {
    // A $1 bet, the deal, and a draw that holds nothing: the deck's first ten cards face up.
    // The draw settles the round, and its reset reseeds and shuffles for the next one, as in play.
    host.faces.clear();
    machine.ClickBetMore();
    machine.ClickDeal();
    machine.ClickDeal();
    for (size_t k = 0; k < host.faces.size(); ++k) {
      if (k > 0) out += ' ';
      out += std::to_string(host.faces[k]);
    }
    out += '\n';
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

CommandRegistration deals("deals",
                          "deals --game N --count K     the first ten cards of K rounds' decks",
                          Deals);

}  // namespace
}  // namespace tarvolin::tool
