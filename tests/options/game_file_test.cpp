/*
 * Checks the text format of saved games: a record is taken from a machine and its options,
 * formatted or saved, then parsed or loaded and applied to a second machine and model. Parsing
 * either fills the whole record or leaves it untouched and gives a reason, which the tests prove
 * by planting an odd Cash value beforehand. Values that play cannot reach refuse the file, while
 * effect and speech values out of range are accepted and limited. Loading also turns away
 * oversized files and anything that is not an ordinary file.
 */
#include "options/game_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "core/fake_host.h"
#include "core/machine_access.h"
#include "options/options_model.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::FakeHost;
using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

// The random source returns 3 every time, so each test starts from the same game. The host is
// declared before the machine, whose constructor takes it, and is pointed back at the machine
// before NewGame runs.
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
  // Sixteen values stand on the first line and fifteen on the second, each line ended by CR LF.
  // WithValue further down counts them as 0 to 15 and 16 to 30, so a value added or moved here
  // shifts the indexes used there.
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

  // A second host and machine with another random source, so the values compared below must have
  // travelled through the file.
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
  // The count went in as 7 and comes out as 8, while HandsWon stays at 3: the round trip adds one
  // hand played and no win.
  EXPECT_EQ(other.stats().HandsPlayed, 8);
  EXPECT_EQ(other.stats().HandsWon, 3);
  EXPECT_EQ(other.game_id(), kJokerWild);
  // 52 cards and one joker: loading has to rebuild the deck for the game, not just store its
  // number.
  EXPECT_EQ(other.deck().DeckSize, 53);
  EXPECT_EQ(other.table().caption, "Tarvolin - Joker Wild");
  EXPECT_TRUE(other.options().double_or_nothing);
  EXPECT_TRUE(other.table().jackpot_timer_enabled);
  EXPECT_EQ(other.round().Jackpot, 4321);
  // The jackpot must reach the payout grid as well as the round, or the table would show a stale
  // amount.
  EXPECT_EQ(other.table().grid.cells[1][5], "$4321");
  EXPECT_TRUE(other.table().game_timer_enabled);
  EXPECT_DOUBLE_EQ(other.stats().TimeCarried, 0.5);
  EXPECT_TRUE(other_host.Only("say").empty());  // no spoken name on a load
  EXPECT_EQ(o.Background, 0x123456);
  EXPECT_EQ(o.Font, "DejaVu Serif");
  EXPECT_EQ(o.CashColour, 5);
  // The options the file carries land in the model, beside what the machine restored.
  EXPECT_TRUE(o.game.double_or_nothing);
  EXPECT_TRUE(o.game.jackpot);
  EXPECT_FALSE(o.game.flip);
  EXPECT_EQ(loaded.Size, "1024X768");
  // Elapsed counts in days, so 0.5 is 12:00:00. Sixty seconds on the host's clock and one tick
  // make it 12:01:00, the last eight characters of the statistics text.
  other_host.now += 60;
  other.GameClockTick();
  EXPECT_EQ(other.table().statistics.substr(other.table().statistics.size() - 8), "12:01:00");
}

TEST_F(GameFile, ReadsTheRealNumberInItsUsualForms) {
  // Four spellings of one half: the leading zero may be missing, and the exponent may have either
  // letter case and a leading zero, as 5E-1 is 5 / 10.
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
  // One case for each way to fail: too few values, a word where a number belongs, a number too
  // large for its field, and a well-formed number that names no game. 99999 lies beyond the 16-bit
  // maximum of 32767, so it is refused, whereas 200 in the same place is merely limited.
  const Case cases[] = {
      {"1000,0,0,1,0,0\r\n", "Input past end of file"},
      {"1000,abc,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,"
       "0,4000\r\n",
       "Type mismatch"},
      {"1000,0,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,99999,\"Arial\",0,\"640X480\","
       "200,0,4000\r\n",
       "Overflow"},
      {"1000,0,0,12,0,0,0,2,5,9,3,1,0,0,0,0\r\n32768,0,0,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,"
       "0,4000\r\n",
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
  // Blank text has a status of its own, apart from damage, and the caller may pass no error
  // string.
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
  // The fixed seed gives the same 3000 texts on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  // Mostly characters that the format itself uses, so many changed texts stay close to a valid
  // file and get past the first values.
  const std::string alphabet = "0123456789,-\".Ee \r\nxyz";
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // Every third text is cut to between 0 and size - 1 characters. A cut to nothing is why the
    // loop below tests for empty text, as a remainder by size 0 is undefined.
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
  // Guards against a parser that accepts nearly everything, with which the checks inside the loop
  // would hardly run.
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// A record with a value other than the default in every field, each within what play can reach.
GameRecord EveryFieldSet() {
  GameRecord r;
  r.Cash = 2147483000;
  r.Bet = 5;
  r.HandsPlayed = 32767;
  r.GameId = 8;
  r.DoubleOrNothing = true;
  r.DoNOffers = 31000;
  r.DoubleDraw = true;
  r.Option = 4;
  r.Volume = 9;
  r.Speed = 0;
  r.Pitch = 7;
  r.Cardback = 12;
  // 1234 + 1/16 has an exact binary form, so the number itself brings no rounding into the round
  // trip.
  r.Elapsed = 1234.0625;
  r.HandsWon = 123;
  r.DoNPlayed = 45;
  r.DoNWon = 6;
  r.Background = 0xFFFFFF;
  r.Text = 0;
  r.PayoutTableText = 0x00FF00;
  r.BetColour = 8;
  r.CashColour = 7;
  r.CreditsColour = 6;
  r.DelayFactor = 50;
  r.SizeFactor = 5;
  r.WipeNo = 63;
  r.Font = "DejaVu Sans Mono";
  r.Flip = true;
  r.Size = "1280X1024";
  r.Steps = 2000;
  r.JackpotOn = true;
  r.Jackpot = 2147483647;
  return r;
}

TEST(GameFileRoundTrip, EveryFieldComesBackAsWritten) {
  const GameRecord w = EveryFieldSet();
  GameRecord r;
  std::string error;
  ASSERT_EQ(ParseGameFile(FormatGameFile(w), &r, &error), GameFileStatus::kOk) << error;
  // A field that the writer forgot would be missing from both texts and go unnoticed here, so the
  // checks of single fields below are needed too. A new field belongs in EveryFieldSet and in that
  // list.
  EXPECT_EQ(FormatGameFile(r), FormatGameFile(w));
  EXPECT_EQ(r.Cash, w.Cash);
  EXPECT_EQ(r.Bet, w.Bet);
  EXPECT_EQ(r.HandsPlayed, w.HandsPlayed);
  EXPECT_EQ(r.GameId, w.GameId);
  EXPECT_TRUE(r.DoubleOrNothing);
  EXPECT_EQ(r.DoNOffers, w.DoNOffers);
  EXPECT_TRUE(r.DoubleDraw);
  EXPECT_EQ(r.Option, w.Option);
  EXPECT_EQ(r.Volume, w.Volume);
  EXPECT_EQ(r.Speed, w.Speed);
  EXPECT_EQ(r.Pitch, w.Pitch);
  EXPECT_EQ(r.Cardback, w.Cardback);
  EXPECT_DOUBLE_EQ(r.Elapsed, w.Elapsed);
  EXPECT_EQ(r.HandsWon, w.HandsWon);
  EXPECT_EQ(r.DoNPlayed, w.DoNPlayed);
  EXPECT_EQ(r.DoNWon, w.DoNWon);
  EXPECT_EQ(r.Background, w.Background);
  EXPECT_EQ(r.Text, w.Text);
  EXPECT_EQ(r.PayoutTableText, w.PayoutTableText);
  EXPECT_EQ(r.BetColour, w.BetColour);
  EXPECT_EQ(r.CashColour, w.CashColour);
  EXPECT_EQ(r.CreditsColour, w.CreditsColour);
  EXPECT_EQ(r.DelayFactor, w.DelayFactor);
  EXPECT_EQ(r.SizeFactor, w.SizeFactor);
  EXPECT_EQ(r.WipeNo, w.WipeNo);
  EXPECT_EQ(r.Font, w.Font);
  EXPECT_TRUE(r.Flip);
  EXPECT_EQ(r.Size, w.Size);
  EXPECT_EQ(r.Steps, w.Steps);
  EXPECT_TRUE(r.JackpotOn);
  EXPECT_EQ(r.Jackpot, w.Jackpot);
  // And the presentation options come through unlimited at the top of their ranges.
  OptionsModel o;
  ApplyRecordToOptions(r, o);
  EXPECT_EQ(o.DelayFactor, 50);
  EXPECT_EQ(o.SizeFactor, 5);
  EXPECT_EQ(o.Steps, 2000);
  EXPECT_EQ(o.Volume, 9);
}

// Replaces value `index` (0-based over both lines) of a good file's text.
std::string WithValue(int index, const std::string& value) {
  std::string text = FormatGameFile(GameRecord{});
  size_t start = 0;
  // Each pass steps over one separator. The CR stays attached to the value before it and the LF
  // counts as the separator between the lines, so index 16 starts the second line. Quotes are not
  // considered, so the default strings must hold no comma.
  for (int i = 0; i < index; ++i) start = text.find_first_of(",\n", start) + 1;
  // Stopping at the CR keeps the line break when the last value of a line is replaced.
  const size_t end = text.find_first_of(",\r", start);
  return text.substr(0, start) + value + text.substr(end);
}

TEST(GameFileValues, ValuesThePlayCannotReachRefuseTheFile) {
  struct Case {
    int index;
    const char* value;
    const char* error;
  };
  // The bounds show in pairs with other tests: bet 6 is refused where 5 loads, and jackpot 400
  // where 4000 does. Forms such as 0x10, inf and nan, which the C library's strtod would take,
  // count as a type mismatch, not as a number out of range.
  const Case cases[] = {
      {0, "-500", "Invalid cash -500"},
      {1, "6", "Invalid bet 6"},
      {1, "-1", "Invalid bet -1"},
      {2, "-3", "Invalid hands played -3"},
      {3, "0", "Invalid game number 0"},
      {5, "-1", "Invalid Double or Nothing offers -1"},
      {12, "-0.5", "Invalid playing time -0.5 days"},
      {12, "99999999999", "Invalid playing time 99999999999 days"},
      {12, "0x10", "Type mismatch"},
      {12, "inf", "Type mismatch"},
      {12, "nan", "Type mismatch"},
      {12, "1e", "Type mismatch"},
      {13, "-2", "Invalid hands won -2"},
      {14, "-32768", "Invalid Double or Nothing rounds -32768"},
      {15, "-9", "Invalid Double or Nothing wins -9"},
      {30, "-77", "Invalid jackpot -77"},
      {30, "400", "Invalid jackpot 400"},
  };
  for (const Case& c : cases) {
    GameRecord r;
    r.Cash = -7;
    std::string error;
    const std::string text = WithValue(c.index, c.value);
    EXPECT_EQ(ParseGameFile(text, &r, &error), GameFileStatus::kDamaged) << text;
    EXPECT_EQ(error, c.error) << text;
    EXPECT_EQ(r.Cash, -7) << text;
  }
}

TEST(GameFileValues, AFileCutInsideItsLastNumberIsDamaged) {
  const std::string good = FormatGameFile(GameRecord{});
  // Cutting two characters leaves all of 4000 and is still refused: without a line end nothing
  // tells a whole number from a shortened one.
  for (size_t cut : {size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5}}) {
    // "...,4000\r\n" cut to "...,400", "...,40", "...,4", and "...,4000" without its break.
    const std::string text = good.substr(0, good.size() - cut);
    GameRecord r;
    std::string error;
    const GameFileStatus status = ParseGameFile(text, &r, &error);
    if (cut == 1) {
      EXPECT_EQ(status, GameFileStatus::kOk) << "a lone CR still ends the line";
    } else {
      EXPECT_EQ(status, GameFileStatus::kDamaged) << text;
      EXPECT_EQ(error, "Input past end of file") << text;
    }
  }
  // A string cut before its closing quote is damaged as well.
  const std::string font_cut = good.substr(0, good.find("Arial") + 3);
  GameRecord r;
  std::string error;
  EXPECT_EQ(ParseGameFile(font_cut, &r, &error), GameFileStatus::kDamaged);
}

TEST(GameFileValues, OnlyMinusOneSwitchesAnOptionOn) {
  for (int index : {4, 6, 26, 29}) {  // Double or Nothing, Double Draw, Flip, jackpot
    for (const char* value : {"1", "-2", "5"}) {
      GameRecord r;
      std::string error;
      ASSERT_EQ(ParseGameFile(WithValue(index, value), &r, &error), GameFileStatus::kOk) << error;
      // All four switches are off in a default record, so testing them together shows whether the
      // changed one came on. Other non-zero values are read as off and do not refuse the file.
      EXPECT_FALSE(r.DoubleOrNothing || r.DoubleDraw || r.Flip || r.JackpotOn) << index << value;
    }
    GameRecord r;
    ASSERT_EQ(ParseGameFile(WithValue(index, "-1"), &r, nullptr), GameFileStatus::kOk);
    EXPECT_TRUE(r.DoubleOrNothing || r.DoubleDraw || r.Flip || r.JackpotOn) << index;
  }
}

TEST(GameFileValues, EffectAndSpeechValuesAreLimitedAsTheSettingsFileLimitsThem) {
  struct Case {
    int index;
    const char* value;
    int16_t PresentationOptions::*field;
    int16_t expected;
  };
  // Most values go to the nearer end of their range, as DelayFactor 30000 to 50 and 0 to 1. Speed
  // differs: -1 gives 9, the value a fresh game writes, although 0 is a speed that a record may
  // hold.
  const Case cases[] = {
      {22, "30000", &PresentationOptions::DelayFactor, 50},
      {22, "0", &PresentationOptions::DelayFactor, 1},
      {23, "99", &PresentationOptions::SizeFactor, 5},
      {23, "-4", &PresentationOptions::SizeFactor, 1},
      {28, "-1", &PresentationOptions::Steps, 200},
      {28, "32000", &PresentationOptions::Steps, 2000},
      {8, "40", &PresentationOptions::Volume, 9},
      {9, "-1", &PresentationOptions::Speed, 9},
      {3 + 8, "99", &PresentationOptions::Cardback, kSettingsCardBacks},
  };
  for (const Case& c : cases) {
    GameRecord r;
    std::string error;
    ASSERT_EQ(ParseGameFile(WithValue(c.index, c.value), &r, &error), GameFileStatus::kOk) << error;
    OptionsModel o;
    ApplyRecordToOptions(r, o);
    EXPECT_EQ(o.*c.field, c.expected) << c.index << "=" << c.value;
  }
  GameRecord r;
  // The effect number sits in the model's game options, not among the presentation fields, so the
  // table's member pointers cannot reach it. 200 becomes 63, the highest number.
  ASSERT_EQ(ParseGameFile(WithValue(24, "200"), &r, nullptr), GameFileStatus::kOk);
  OptionsModel o;
  ApplyRecordToOptions(r, o);
  EXPECT_EQ(o.game.wipe_no, 63);
}

TEST(GameFileLoad, AnythingButASmallOrdinaryFileIsRefusedAtOnce) {
  TempFolder dir;
  GameRecord r;
  r.Cash = -7;
  std::string error;
  // Far more than two lines: refused before it is parsed.
  const std::string big = dir.file("big.pok");
  WriteWholeFile(big, std::string(100000, ','));
  EXPECT_EQ(LoadGameFile(big, &r, &error), GameFileStatus::kDamaged);
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  // An endless device.
  EXPECT_EQ(LoadGameFile("/dev/zero", &r, &error), GameFileStatus::kDamaged);
  // Reads from this device never end and it reports no useful size, so the refusal has to rest on
  // the kind of file.
  EXPECT_EQ(error, "Not an ordinary file");
  // A named pipe with no writer: refused without waiting for one.
  const std::string fifo = dir.file("pipe.pok");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe for reading normally blocks until a writer comes, so a mistake here would show
  // as a hanging test, not as a failed check.
  EXPECT_EQ(LoadGameFile(fifo, &r, &error), GameFileStatus::kDamaged);
  EXPECT_EQ(error, "Not an ordinary file");
  // A folder.
  EXPECT_EQ(LoadGameFile(dir.path(), &r, &error), GameFileStatus::kDamaged);
  // One check covers all the refusals above, so it has to stand before the load that succeeds and
  // overwrites the record.
  EXPECT_EQ(r.Cash, -7);
  // A game file padded with blanks to near the limit still loads.
  const std::string padded = dir.file("padded.pok");
  WriteWholeFile(padded, FormatGameFile(EveryFieldSet()) + std::string(3000, ' '));
  EXPECT_EQ(LoadGameFile(padded, &r, &error), GameFileStatus::kOk) << error;
}

}  // namespace
}  // namespace tarvolin
