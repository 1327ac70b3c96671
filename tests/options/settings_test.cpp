/*
 * Checks how option values travel between the INI file and the OptionsModel, in both directions.
 * Each test uses a temporary folder, runs the read or save functions on a file there, then
 * compares either the model's fields or the raw keys and their order. Reading is not passive: it
 * replaces or limits bad values and may write keys back, so the order of reads and key checks
 * matters. The exit tests also cover how the file is replaced on disk.
 */
#include "options/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "options/options_model.h"
#include "platform/ini_file.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::TempFolder;
using test::WriteWholeFile;

TEST(Settings, AnEmptyFolderGivesTheDefaultsAndWritesTheKeysThatAreWrittenAtOnce) {
  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  OptionsModel o = ReadEverySetting(ini);
  EXPECT_EQ(o.DelayFactor, 1);
  EXPECT_EQ(o.SizeFactor, 1);
  EXPECT_EQ(o.game.wipe_no, 31);
  EXPECT_EQ(o.Cardback, 1);
  EXPECT_EQ(o.Steps, 200);
  EXPECT_EQ(o.Background, 0x008000);
  // The bit pattern does not fit a positive int32_t, so the cast gives -2147483640, the same
  // number the save test expects as text in the file.
  EXPECT_EQ(o.Text, static_cast<int32_t>(0x80000008u));
  EXPECT_EQ(o.Font, "Arial");
  EXPECT_FALSE(o.SaveOptionsOnExit);
  EXPECT_FALSE(o.game.double_draw);
  // Read from the file rather than from the model, because the point is what ReadEverySetting left
  // on disk.
  for (const char* key : {"SysRes", "GDIRes", "USERRes"})
    EXPECT_EQ(ReadIniInt("Settings", key, ini), 20);
  EXPECT_EQ(ReadIniString("Settings", "Font", ini), "");  // only written by Save Options
}

TEST(Settings, ReadingAppliesEachKeysRule) {
  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  // One file holds a value for many different rules, so changing a line here changes the
  // expectation for that key below.
  WriteWholeFile(ini,
                 "[Settings]\nSysRes=0\nCardback=0\nWipeNo=-5\nDelayFactor=0\nBackground=0\n"
                 "Text=not a colour\nPayoutTableText=&HFF\nBets=-3\nCash=11\nCredits=4\n"
                 "SaveOptionsOnExit=7\nDoubleDraw=1\nDoubleDown=-1\nFlip=0\nSteps=0\n"
                 "ColorsWarning=-1\nFont=Courier New\n[Sound]\nOption=9\nVolume=0\n");
  OptionsModel o = ReadEverySetting(ini);
  // Zero is treated key by key: SysRes, Steps and Background keep it, while Cardback and
  // DelayFactor turn it into 1.
  EXPECT_EQ(o.SysRes, 0);  // 0 stays 0
  EXPECT_EQ(o.Cardback, 1);
  EXPECT_EQ(o.game.wipe_no, 31);
  EXPECT_EQ(o.DelayFactor, 1);
  EXPECT_EQ(o.Background, 0);                            // black stays black
  EXPECT_EQ(o.Text, static_cast<int32_t>(0x80000008u));  // text that is no number: the default
  EXPECT_EQ(o.PayoutTableText, 0xFF);
  // These colour indexes are limited at both ends: -3 becomes 0, 11 becomes 8, and 4 passes
  // unchanged.
  EXPECT_EQ(o.BetColour, 0);
  EXPECT_EQ(o.CashColour, 8);
  EXPECT_EQ(o.CreditsColour, 4);
  EXPECT_TRUE(o.SaveOptionsOnExit);
  EXPECT_FALSE(o.SaveSizeOnExit);
  EXPECT_TRUE(o.game.double_draw);  // ticked, yet only -1 switches Double Draw on
  EXPECT_FALSE(o.DoubleDrawOn);
  // The DoubleDown key is the one that fills double_or_nothing.
  EXPECT_TRUE(o.game.double_or_nothing);
  EXPECT_FALSE(o.game.flip);
  EXPECT_EQ(o.Steps, 0);
  EXPECT_TRUE(o.ColorsWarningOff);
  EXPECT_EQ(o.Font, "Courier New");
}

TEST(Settings, SaveOptionsWritesEveryKeyInItsOrderAndReadsBackTheSame) {
  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  OptionsModel o;
  o.Background = 255;
  o.BetColour = 4;
  o.game.wipe_no = 40;
  o.Font = "DejaVu Sans";
  // Both flags are set because reading tells them apart: a stored 1 would bring back double_draw
  // alone, while -1 restores DoubleDrawOn too.
  o.game.double_draw = o.DoubleDrawOn = true;
  o.game.flip = true;
  o.reading.option = 3;
  o.Pitch = 7;
  SaveOptions(ini, o);
  // Comparing whole vectors fixes both the set of keys and their order, so a newly saved key must
  // be added here. This has to run before ReadEverySetting below, which can add keys of its own.
  EXPECT_EQ(
      ReadIniKeys("Settings", ini),
      (std::vector<std::string>{"Background", "Text", "PayoutTableText", "Bets", "Cash", "Credits",
                                "DelayFactor", "SizeFactor", "WipeNo", "Steps", "Cardback", "Font",
                                "DoubleDraw", "DoubleDown", "Flip", "FastEffects", "SlowEffects"}));
  EXPECT_EQ(ReadIniKeys("Sound", ini),
            (std::vector<std::string>{"Option", "Volume", "Speed", "Pitch"}));
  EXPECT_EQ(ReadIniString("Settings", "DoubleDraw", ini), "-1");
  EXPECT_EQ(ReadIniString("Settings", "Text", ini), "-2147483640");
  OptionsModel back = ReadEverySetting(ini);
  EXPECT_EQ(back.Background, 255);
  EXPECT_EQ(back.BetColour, 4);
  EXPECT_EQ(back.game.wipe_no, 40);
  EXPECT_EQ(back.Font, "DejaVu Sans");
  EXPECT_TRUE(back.DoubleDrawOn);
  EXPECT_TRUE(back.game.flip);
  EXPECT_EQ(ReadIniInt("Sound", "Option", ini), 3);
  EXPECT_EQ(ReadIniInt("Sound", "Pitch", ini), 7);
  EXPECT_EQ(back.Text, static_cast<int32_t>(0x80000008u));
  SaveSize(ini, "800X600");
  o.SaveSizeOnExit = true;
  WriteExitSettings(ini, o, "800X600");
  EXPECT_EQ(ReadIniString("Settings", "Resize", ini), "800X600");
  EXPECT_EQ(ReadIniString("Settings", "SaveSizeOnExit", ini), "-1");
  EXPECT_EQ(ReadIniString("Settings", "SaveOptionsOnExit", ini), "0");
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

using test::TempFolder;
using test::WriteWholeFile;

// Values no dialog can set are brought into the dialogs' ranges as they are read, so a
// hand-edited file cannot make every card take minutes or every deal warn.
TEST(SettingsRanges, EachNumberIsLimitedToWhatItsDialogCanSet) {
  struct Case {
    const char* line;
    // A member pointer lets one loop check different fields, but it reaches only int16_t members
    // of PresentationOptions. WipeNo lives in the game part of the model and is therefore checked
    // after the loop.
    int16_t PresentationOptions::*field;
    int16_t expected;
  };
  // Too large a value drops to the maximum, but too small a one depends on the key: DelayFactor=-3
  // gives 1, while Steps=-1 gives the default 200. GDIRes=99999 is beyond int16_t, so it must be
  // limited before it is narrowed; wrapped first, it would be -31073 and miss the expected 100.
  const Case cases[] = {
      {"DelayFactor=30000", &PresentationOptions::DelayFactor, 50},
      {"DelayFactor=50", &PresentationOptions::DelayFactor, 50},
      {"DelayFactor=-3", &PresentationOptions::DelayFactor, 1},
      {"SizeFactor=6", &PresentationOptions::SizeFactor, 5},
      {"SizeFactor=0", &PresentationOptions::SizeFactor, 1},
      {"Steps=2001", &PresentationOptions::Steps, 2000},
      {"Steps=-1", &PresentationOptions::Steps, 200},
      {"Steps=0", &PresentationOptions::Steps, 0},
      {"GDIRes=99999", &PresentationOptions::GDIRes, 100},
      {"SysRes=101", &PresentationOptions::SysRes, 100},
      {"USERRes=0", &PresentationOptions::USERRes, 0},
      {"Cardback=13", &PresentationOptions::Cardback, kSettingsCardBacks},
      {"Credits=9", &PresentationOptions::CreditsColour, 8},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps keys written by one read out of the next.
    TempFolder dir;
    const std::string ini = dir.file("TARVOLIN.INI");
    WriteWholeFile(ini, std::string("[Settings]\n") + c.line + "\n");
    EXPECT_EQ(ReadEverySetting(ini).*c.field, c.expected) << c.line;
  }
  TempFolder dir;
  WriteWholeFile(dir.file("TARVOLIN.INI"), "[Settings]\nWipeNo=64\n");
  EXPECT_EQ(ReadEverySetting(dir.file("TARVOLIN.INI")).game.wipe_no, 63);
}

TEST(SettingsExit, TheExitWritesItsKeysInOneReplacementInTheirOrder) {
  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  // WipeNo is already in the file, so the test can tell updating a key in place from appending
  // one.
  WriteWholeFile(ini, "[Settings]\r\nWipeNo=3\r\n");
  // A file swapped in for the old one has another inode number, whereas writing into the existing
  // file would keep it.
  const auto inode = [&] {
    struct stat st {};
    stat(ini.c_str(), &st);
    return st.st_ino;
  };
  OptionsModel o;
  o.SaveOptionsOnExit = o.SaveSizeOnExit = true;
  o.game.wipe_no = 9;
  o.Font = "Bad\nFont";  // refused on its own; the rest is written
  const auto before = inode();
  WriteExitSettings(ini, o, "1024X768");
  EXPECT_NE(inode(), before);
  // WipeNo keeps its first place and the other keys follow in saving order. Font is absent because
  // its value holds a line break.
  EXPECT_EQ(
      ReadIniKeys("Settings", ini),
      (std::vector<std::string>{"WipeNo", "Background", "Text", "PayoutTableText", "Bets", "Cash",
                                "Credits", "DelayFactor", "SizeFactor", "Steps", "Cardback",
                                "DoubleDraw", "DoubleDown", "Flip", "FastEffects", "SlowEffects",
                                "Resize", "SaveOptionsOnExit", "SaveSizeOnExit"}));
  EXPECT_EQ(ReadIniInt("Settings", "WipeNo", ini), 9);
  EXPECT_EQ(ReadIniString("Settings", "Resize", ini), "1024X768");
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace tarvolin
