// Fuzz target: any game file is refused with a reason or loaded; a loaded record saves to a file
// that loads to the same record, and a game set up from it plays rounds with the money adding up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/poker_machine.h"
#include "fuzz_support.h"
#include "options/game_file.h"
#include "options/options_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvolin;
  using fuzz::Require;
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameRecord record;
  std::string error;
  const GameFileStatus status = ParseGameFile(text, &record, &error);
  if (status == GameFileStatus::kDamaged) {
    Require(!error.empty());
    return 0;
  }
  if (status == GameFileStatus::kEmpty) return 0;

  // Save, load again: the same record, and the same text.
  const std::string saved = FormatGameFile(record);
  GameRecord again;
  Require(ParseGameFile(saved, &again, &error) == GameFileStatus::kOk);
  Require(FormatGameFile(again) == saved);

  // A round or two on the result.
  fuzz::QuietHost host;
  uint64_t seed = size;
  for (uint8_t b : text) seed = seed * 1099511628211ull + b;
  PokerMachine game(host, Random([seed] { return seed; }));
  game.NewGame();
  ApplyRecordToGame(again, game);
  OptionsModel options;
  ApplyRecordToOptions(again, options);
  Require(options.DelayFactor >= 1 && options.DelayFactor <= 50);
  Require(game.hand().Cash == again.Cash && game.hand().Bet == 0);
  Require(game.round().Jackpot == again.Jackpot);
  for (int round = 0; round < 2 && game.hand().Cash > 0; ++round) {
    const int64_t cash = game.hand().Cash;
    game.BetOne();
    Require(game.hand().Cash == cash - 1 && game.hand().Bet == 1);
    game.DealOrDraw();  // the deal
    // The draw (two with Double Draw), then "NO" to a Double or Nothing offer.
    for (int step = 0;
         step < 4 && (!game.round().ReadyToDeal || game.round().DoubleOrNothingOffered); ++step) {
      if (game.round().DoubleOrNothingOffered)
        game.TakeWin();
      else
        game.DealOrDraw();
    }
    Require(game.round().ReadyToDeal && game.hand().Bet == 0);
    Require(game.hand().Cash >= cash - 1);
    Require(game.stats().HandsPlayed >= 0 && game.stats().HandsWon >= 0);
  }
  return 0;
}
