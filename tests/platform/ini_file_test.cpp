/*
 * These tests write small INI files into a temporary folder, read and change them through the INI
 * functions, and compare both the returned values and the bytes on disk. A missing string reads as
 * empty and a missing integer as -999. The first group covers parsing, rewriting and failed
 * writes. The second covers the state that OpenIniFileForRun gives a path, which decides whether
 * later writes are accepted until ReleaseIniFile, and which text may be written at all.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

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
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(IniFile, MatchesSectionsAndKeysWithoutRegardToCase) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  // Mixes both line endings and puts blanks round the equals sign and after the value, all of
  // which the reader has to drop.
  WriteWholeFile(ini, "[EVENTS]\r\nGame Start = welcome.mid \r\n[Settings]\nSteps=150\n");
  EXPECT_EQ(ReadIniString("Events", "game start", ini), "welcome.mid");
  EXPECT_EQ(ReadIniInt("settings", "STEPS", ini), 150);
  // The section and key differ in case from the file, so a case-sensitive writer would add a
  // second entry. The replaced line takes the spelling given here.
  ASSERT_TRUE(WriteIniString("events", "GAME START", "<None>", ini));
  EXPECT_EQ(ReadIniString("Events", "Game Start", ini), "<None>");
  // The existing line was replaced, not a second key added.
  EXPECT_EQ(ReadIniKeys("Events", ini), std::vector<std::string>{"GAME START"});
}

TEST(IniFile, ReadsIntegersAtTheStartOfTheValue) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  // A present key without leading digits gives 0, while the absent H gives -999, so callers can
  // tell the two apart. Numbers outside 16 bits are clamped, not wrapped: 99999 becomes 32767 and
  // -70000 becomes -32768.
  WriteWholeFile(ini, "[S]\nA=-1\nB=20 percent\nC=abc\nD=\nE=99999\nF=-70000\nG=+7\n");
  struct Case {
    const char* key;
    int16_t want;
  };
  for (const Case& c : {Case{"A", -1}, Case{"B", 20}, Case{"C", 0}, Case{"D", 0}, Case{"E", 32767},
                        Case{"F", -32768}, Case{"G", 7}, Case{"H", -999}}) {
    EXPECT_EQ(ReadIniInt("S", c.key, ini), c.want) << c.key;
  }
}

TEST(IniFile, WritingKeepsOrderAndUnknownLinesAndCreatesWhatIsMissing) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  WriteWholeFile(
      ini, "; a comment of the player's\n[Settings]\nFoo=1\nnot an entry\n\n[Sound]\nOption=2\n");
  // A new key goes after the last non-blank line of its section, so Bar lands below "not an entry"
  // and above the blank line that precedes [Sound].
  ASSERT_TRUE(WriteIniString("Settings", "Bar", "two", ini));
  ASSERT_TRUE(WriteIniString("Events", "Flush", "flush.mid", ini));
  ASSERT_TRUE(WriteIniString("Settings", "Foo", "3", ini));
  // Foo is changed in place, the new section is appended after a blank line, and the bare line
  // feeds of the input all come out as CR LF.
  EXPECT_EQ(ReadWholeFile(ini),
            "; a comment of the player's\r\n[Settings]\r\nFoo=3\r\nnot an entry\r\nBar=two\r\n\r\n"
            "[Sound]\r\nOption=2\r\n\r\n[Events]\r\nFlush=flush.mid\r\n");
  EXPECT_EQ(ReadIniKeys("Settings", ini), (std::vector<std::string>{"Foo", "Bar"}));
}

TEST(IniFile, LongValuesAreCutAndQuotesRemoved) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  // The write succeeds although the value is too long; 400 characters read back as 255.
  ASSERT_TRUE(WriteIniString("S", "Long", std::string(400, 'x'), ini));
  EXPECT_EQ(ReadIniString("S", "Long", ini).size(), 255u);
  // Quotes a player wrote round a value are removed when it is read.
  const std::string hand = dir.file("hand.ini");
  WriteWholeFile(hand, "[S]\r\nQuoted=\"Arial\"\r\n");
  EXPECT_EQ(ReadIniString("S", "Quoted", hand), "Arial");
}

TEST(IniFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
  TempFolder dir;
  // A folder where the file should be: the replacing rename must fail, even for root.
  const std::string ini = dir.file("t.ini");
  // The inner folder keeps the target from being empty, so it cannot simply be removed to make way
  // for the file.
  std::filesystem::create_directories(ini + "/inside");
  EXPECT_FALSE(WriteIniString("S", "A", "2", ini));
  EXPECT_TRUE(std::filesystem::is_directory(ini + "/inside"));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  // The one entry is the folder t.ini itself; a leftover temporary file would make it 2.
  EXPECT_EQ(entries, 1);  // no temporary file left beside it
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

TEST(IniFileForRun, AFileThatCannotBeReadOrWrittenIsHeldForTheRun) {
  TempFolder dir;
  const std::string keys = "[Settings]\r\nWipeNo=5\r\nFont=Player's Font\r\n";
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    IniFileState state;
    bool keys_visible;
  };
  // The huge file starts with valid keys and exceeds the limit by their length, so a reader that
  // took just the first part would wrongly show WipeNo. The pipe has no writer, so a plain
  // blocking open for reading would hang the test.
  const Case cases[] = {
      {"missing", [](const std::string&) {}, IniFileState::kMissing, false},
      {"ordinary", [&](const std::string& p) { WriteWholeFile(p, keys); }, IniFileState::kReadWrite,
       true},
      {"read-only",
       [&](const std::string& p) {
         // The content has to be written before the mode is changed to read-only.
         WriteWholeFile(p, keys);
         chmod(p.c_str(), 0444);
       },
       IniFileState::kReadOnly, true},
      {"huge",
       [&](const std::string& p) { WriteWholeFile(p, keys + std::string(kMaxIniFileBytes, ';')); },
       IniFileState::kUnreadable, false},
      {"pipe", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, IniFileState::kUnreadable,
       false},
  };
  for (const Case& c : cases) {
    const std::string ini = dir.file(std::string(c.name) + ".ini");
    c.make(ini);
    std::string reason;
    EXPECT_EQ(OpenIniFileForRun(ini, &reason), c.state) << c.name;
    // A missing file is not held: the write below is expected to succeed and create it.
    const bool held = c.state == IniFileState::kReadOnly || c.state == IniFileState::kUnreadable;
    EXPECT_EQ(IniFileHeld(ini), held) << c.name;
    EXPECT_EQ(reason.empty(), !held) << c.name << ": " << reason;
    EXPECT_EQ(ReadIniInt("Settings", "WipeNo", ini), c.keys_visible ? 5 : -999) << c.name;
    const std::filesystem::file_time_type before = std::filesystem::exists(ini)
                                                       ? std::filesystem::last_write_time(ini)
                                                       : std::filesystem::file_time_type{};
    EXPECT_EQ(WriteIniString("Settings", "WipeNo", "7", ini), !held) << c.name;
    if (held && c.state == IniFileState::kReadOnly) {
      EXPECT_EQ(ReadWholeFile(ini), keys) << c.name;
      EXPECT_EQ(std::filesystem::last_write_time(ini), before);
    }
    ReleaseIniFile(ini);
  }
}

TEST(IniFileForRun, LineBreaksAndControlCharactersNeverReachTheFile) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  ASSERT_TRUE(WriteIniString("Events", "Flush", "flush.mid", ini));
  const std::string before = ReadWholeFile(ini);
  // Each string is tried as a value and as a key. Written raw, the first would end its line and
  // plant a [Settings] section with WipeNo=0.
  for (const char* value :
       {"a.wav\r\n[Settings]\r\nWipeNo=0", "a\nb.wav", "tab\there", "\x1b[1m"}) {
    EXPECT_FALSE(WriteIniString("Events", "Flush", value, ini)) << value;
    EXPECT_FALSE(WriteIniString("Events", value, "x.wav", ini)) << value;
  }
  // An equals sign inside a key would read back as key A with a value starting with B.
  EXPECT_FALSE(WriteIniString("Events", "A=B", "x", ini));
  EXPECT_EQ(ReadWholeFile(ini), before);
  // In a batch the other entries are still written, in one replacement of the file.
  EXPECT_FALSE(WriteIniStrings({{"Events", "Flush", "bad\nvalue"},
                                {"Events", "Straight", "s.mid"},
                                {"Settings", "Steps", "20"}},
                               ini));
  // The batch reports failure because of its one bad entry, which leaves the old value in place
  // while the other two are stored.
  EXPECT_EQ(ReadIniString("Events", "Flush", ini), "flush.mid");
  EXPECT_EQ(ReadIniString("Events", "Straight", ini), "s.mid");
  EXPECT_EQ(ReadIniKeys("Settings", ini), std::vector<std::string>{"Steps"});
}

TEST(IniFileForRun, EveryValueReadsBackAsItWasWritten) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  // Outer blanks and quotes are what the reader strips, so the writer has to protect them;
  // otherwise " x " would come back as "x".
  for (const char* value : {"plain", " x ", "trailing ", "\"quoted\"", "\"", "a \"b\" c", ""}) {
    ASSERT_TRUE(WriteIniString("S", "K", value, ini)) << value;
    EXPECT_EQ(ReadIniString("S", "K", ini), value);
  }
  // An ordinary value is written as it stands, without quotes.
  ASSERT_TRUE(WriteIniString("S", "K", "Courier New", ini));
  EXPECT_NE(ReadWholeFile(ini).find("K=Courier New\r\n"), std::string::npos);
}

TEST(IniFileForRun, AChangeByAnotherProgramIsSeenOnTheNextRead) {
  TempFolder dir;
  const std::string ini = dir.file("t.ini");
  ASSERT_TRUE(WriteIniString("S", "A", "1", ini));
  EXPECT_EQ(ReadIniInt("S", "A", ini), 1);
  WriteWholeFile(ini, "[S]\r\nA=22\r\n");  // another size: seen at once
  EXPECT_EQ(ReadIniInt("S", "A", ini), 22);
  // After the removal the reader must answer -999, not the 22 it saw before.
  std::filesystem::remove(ini);
  EXPECT_EQ(ReadIniInt("S", "A", ini), -999);
}

}  // namespace
}  // namespace tarvolin
