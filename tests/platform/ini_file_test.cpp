#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/support.h"

namespace tarvolin {
namespace {

using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

TEST(IniFile, MissingFileGivesTheMissingValues) {
  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  EXPECT_EQ(ReadIniString("Settings", "Font", ini), "");
  EXPECT_EQ(ReadIniInt("Settings", "Steps", ini), -999);
  EXPECT_TRUE(ReadIniKeys("Events", ini).empty());
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(IniFile, MatchesSectionsAndKeysWithoutRegardToCase) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  WriteWholeFile(ini, "[EVENTS]\r\nGame Start = welcome.mid \r\n[Settings]\nSteps=150\n");
  EXPECT_EQ(ReadIniString("Events", "game start", ini), "welcome.mid");
  EXPECT_EQ(ReadIniInt("settings", "STEPS", ini), 150);
  ASSERT_TRUE(WriteIniString("events", "GAME START", "<None>", ini));
  EXPECT_EQ(ReadIniString("Events", "Game Start", ini), "<None>");
  // The existing line was replaced, not a second key added.
  EXPECT_EQ(ReadIniKeys("Events", ini), std::vector<std::string>{"GAME START"});
}

TEST(IniFile, ReadsIntegersAtTheStartOfTheValue) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  WriteWholeFile(ini,
                 "[S]\nA=-1\nB=20 percent\nC=abc\nD=\nE=99999\nF=-70000\nG=+7\n");
  struct Case { const char* key; int16_t want; };
  for (const Case& c : {Case{"A", -1}, Case{"B", 20}, Case{"C", 0}, Case{"D", 0},
                        Case{"E", 32767}, Case{"F", -32768}, Case{"G", 7}, Case{"H", -999}}) {
    EXPECT_EQ(ReadIniInt("S", c.key, ini), c.want) << c.key;
  }
}

TEST(IniFile, WritingKeepsOrderAndUnknownLinesAndCreatesWhatIsMissing) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  WriteWholeFile(ini, "; a comment of the player's\n[Settings]\nFoo=1\nnot an entry\n\n[Sound]\nOption=2\n");
  ASSERT_TRUE(WriteIniString("Settings", "Bar", "two", ini));
  ASSERT_TRUE(WriteIniString("Events", "Flush", "flush.mid", ini));
  ASSERT_TRUE(WriteIniString("Settings", "Foo", "3", ini));
  EXPECT_EQ(ReadWholeFile(ini),
            "; a comment of the player's\r\n[Settings]\r\nFoo=3\r\nnot an entry\r\nBar=two\r\n\r\n"
            "[Sound]\r\nOption=2\r\n\r\n[Events]\r\nFlush=flush.mid\r\n");
  EXPECT_EQ(ReadIniKeys("Settings", ini), (std::vector<std::string>{"Foo", "Bar"}));
}

TEST(IniFile, LongValuesAreCutAndQuotesRemoved) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  ASSERT_TRUE(WriteIniString("S", "Long", std::string(400, 'x'), ini));
  ASSERT_TRUE(WriteIniString("S", "Quoted", "\"Arial\"", ini));
  EXPECT_EQ(ReadIniString("S", "Long", ini).size(), 255u);
  EXPECT_EQ(ReadIniString("S", "Quoted", ini), "Arial");
}

TEST(IniFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
  TempFolder dir;
  // A folder where the file should be: the replacing rename must fail, even for root.
  const std::string ini = dir.file("t.ini");
  std::filesystem::create_directories(ini + "/inside");
  EXPECT_FALSE(WriteIniString("S", "A", "2", ini));
  EXPECT_TRUE(std::filesystem::is_directory(ini + "/inside"));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no temporary file left beside it
}

}  // namespace
}  // namespace tarvolin
