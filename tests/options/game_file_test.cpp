#include "options/game_file.h"

#include <gtest/gtest.h>

#include <random>

#include "core/fake_host.h"
#include "core/machine_access.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::FakeHost;
using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

class GameFile : public ::testing::Test {
 protected:
  GameFile() : game(host, Random([] { return uint64_t{3}; })) {
    host.machine = &game;
    game.NewGame();
  }
  FakeHost host;
  PokerMachine game;
  OptionsModel options;
};

TEST_F(GameFile, AFreshGameIsWrittenAsItsTwoLines) {
  EXPECT_EQ(FormatGameFile(RecordOfGame(game, options, "640X480")),
            "1000,0,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n"
            "32768,-2147483640,-2147483640,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,0,4000\r\n");
}

TEST_F(GameFile, SavesAndLoadsAGameWithOneMoreHandPlayed) {
  TempFolder dir;
  game.SelectGame(kJokerWild);
  Rig(game).hand().Cash = 1234;
  Rig(game).stats().HandsPlayed = 7;
  Rig(game).stats().HandsWon = 3;
  Rig(game).stats().DoNPlayed = 2;
  Rig(game).stats().DoNWon = 1;
  Rig(game).stats().Elapsed = 0.5;  // twelve hours
  game.options().double_or_nothing = true;
  game.SetJackpotOption(true);
  Rig(game).round().Jackpot = 4321;
  options.Background = 0x123456;
  options.Font = "DejaVu Serif";
  options.CashColour = 5;
  GameRecord saved = RecordOfGame(game, options, "1024X768");
  std::string error;
  ASSERT_TRUE(SaveGameFile(dir.file("a.pok"), saved, &error)) << error;

  FakeHost other_host;
  PokerMachine other(other_host, Random([] { return uint64_t{9}; }));
  other_host.machine = &other;
  other.NewGame();
  GameRecord loaded;
  ASSERT_EQ(LoadGameFile(dir.file("a.pok"), &loaded, &error), GameFileStatus::kOk) << error;
  ApplyRecordToGame(loaded, other);
  OptionsModel o;
  ApplyRecordToOptions(loaded, o);
  EXPECT_EQ(other.hand().Cash, 1234);
  EXPECT_EQ(other.hand().Bet, 0);
  EXPECT_EQ(other.stats().HandsPlayed, 8);
  EXPECT_EQ(other.stats().HandsWon, 3);
  EXPECT_EQ(other.game_id(), kJokerWild);
  EXPECT_EQ(other.deck().DeckSize, 53);
  EXPECT_EQ(other.table().caption, "Tarvolin - Joker Wild");
  EXPECT_TRUE(other.options().double_or_nothing);
  EXPECT_TRUE(other.table().jackpot_timer_enabled);
  EXPECT_EQ(other.round().Jackpot, 4321);
  EXPECT_EQ(other.table().grid.cells[1][5], "$4321");
  EXPECT_TRUE(other.table().game_timer_enabled);
  EXPECT_DOUBLE_EQ(other.stats().TimeCarried, 0.5);
  EXPECT_TRUE(other_host.Only("say").empty());  // no spoken name on a load
  EXPECT_EQ(o.Background, 0x123456);
  EXPECT_EQ(o.Font, "DejaVu Serif");
  EXPECT_EQ(o.CashColour, 5);
  EXPECT_EQ(loaded.Size, "1024X768");
  other_host.now += 60;
  other.GameClockTick();
  EXPECT_EQ(other.table().statistics.substr(other.table().statistics.size() - 8), "12:01:00");
}

TEST_F(GameFile, ReadsTheRealNumberInItsUsualForms) {
  for (const char* real : {".5", "0.5", "5E-1", "5.0e-01"}) {
    std::string text = std::string("1000,0,0,1,0,0,0,2,5,9,3,1,") + real +
                       ",0,0,0\r\n32768,0,0,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,0,4000\r\n";
    GameRecord r;
    std::string error;
    ASSERT_EQ(ParseGameFile(text, &r, &error), GameFileStatus::kOk) << real << ": " << error;
    EXPECT_DOUBLE_EQ(r.Elapsed, 0.5);
  }
}

TEST_F(GameFile, ADamagedFileChangesNothingAndSaysWhy) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1000,0,0,1,0,0\r\n", "Input past end of file"},
      {"1000,abc,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,0,4000\r\n",
       "Type mismatch"},
      {"1000,0,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,99999,\"Arial\",0,\"640X480\",200,0,4000\r\n",
       "Overflow"},
      {"1000,0,0,12,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,0,4000\r\n",
       "Invalid game number 12"},
  };
  for (const Case& c : cases) {
    GameRecord r;
    r.Cash = -7;
    std::string error;
    EXPECT_EQ(ParseGameFile(c.text, &r, &error), GameFileStatus::kDamaged) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(r.Cash, -7);  // nothing was stored
  }
  GameRecord r;
  EXPECT_EQ(ParseGameFile("  \r\n", &r, nullptr), GameFileStatus::kEmpty);
}

TEST_F(GameFile, AFailedSaveLeavesThePreviousFile) {
  TempFolder dir;
  const std::string path = dir.file("keep.pok");
  WriteWholeFile(path, "previous");
  std::string error;
  EXPECT_FALSE(SaveGameFile(dir.file("no/such/folder/x.pok"), GameRecord{}, &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(SaveGameFile(path, GameRecord{}, &error));
  EXPECT_NE(ReadWholeFile(path), "previous");
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// Damaged copies of a good file (cut short, bytes changed) are read or refused with a reason,
// never with a crash or a half-read record.
TEST(GameFileDamage, EveryDamagedCopyIsReadWholeOrRefusedWithAReason) {
  const std::string good = FormatGameFile(GameRecord{});
  std::mt19937 rng(7);
  const std::string alphabet = "0123456789,-\".Ee \r\nxyz";
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    if (i % 3 == 0) text.resize(rng() % text.size());
    for (int k = 0, changes = static_cast<int>(rng() % 4); k < changes && !text.empty(); ++k) {
      text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
    }
    GameRecord r;
    r.Cash = -12345;
    std::string error;
    const GameFileStatus status = ParseGameFile(text, &r, &error);
    if (status == GameFileStatus::kDamaged) {
      ++refused;
      EXPECT_FALSE(error.empty()) << text;
      EXPECT_EQ(r.Cash, -12345) << text;  // nothing stored
    } else if (status == GameFileStatus::kOk) {
      EXPECT_TRUE(IsValidGame(r.GameId));
    }
  }
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace tarvolin
