/*
 * Checks tune playback from music files and numbered entries by comparing the calls that reach a
 * recording driver. Each test gets its own driver, player and temporary folder, and Clear()
 * between plays keeps one play's calls out of the next comparison. TuneString() takes no player,
 * so the tune it reports is state held outside the fixture.
 */
#include "sound/tune_playback.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/speaker_recording_driver.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using Tone = RecordingVoiceQueueDriver::Tone;

class TunePlaybackTest : public ::testing::Test {
 protected:
  // Must stay declared before player, which is constructed from it: members are initialised in
  // declaration order.
  RecordingVoiceQueueDriver driver;
  MusicPlayer player{driver};
  test::TempFolder tmp;
};

TEST_F(TunePlaybackTest, AThreeLineMusicFilePlaysAsItsLinesJoined) {
  // One line ends in LF and the next in CRLF, so both endings have to vanish for the text to equal
  // t120o4cdefg.
  test::WriteWholeFile(tmp.file("tune.mus"), "t120o4\ncde\r\nfg\n");
  ASSERT_TRUE(PlaySpeakerAssignment(player, tmp.file("tune.mus")));
  const auto from_file = driver.calls();
  driver.Clear();
  player.PlayMusicString("t120o4cdefg");
  EXPECT_EQ(from_file, driver.calls());
  EXPECT_EQ(ReadMusicFile(tmp.file("tune.mus")), "t120o4cdefg");
}

TEST_F(TunePlaybackTest, AnyExistingFileIsReadAsMusicWhateverItsKind) {
  test::WriteWholeFile(tmp.file("flush.wav"), "RIFF....WAVEfmt c");
  ASSERT_TRUE(PlaySpeakerAssignment(player, tmp.file("flush.wav")));
  // Of "RIFF....WAVEfmt c" the two Fs, A, E, f and c are notes; I, V, M and T are commands.
  EXPECT_EQ(driver.Tones().size(), 6u);
}

TEST_F(TunePlaybackTest, UnreadableOrMissingFilesAndNonNumbersPlayNothing) {
  // The explicit length of 6 keeps the embedded zero bytes; without it the string would end after
  // the first c.
  test::WriteWholeFile(tmp.file("wide.mus"), std::string("c\0d\0e\0", 6));
  const std::string cases[] = {
      tmp.file("wide.mus"),         // not 8-bit text
      tmp.file("missing.mus"),      // no blank: the whole path is no number
      "C:\\My Music\\missing.mus",  // the text before the blank is no number
      "<None>",
      "Boogie",
      "",
      tmp.path().string(),  // a folder is no music file
  };
  for (const std::string& value : cases) {
    driver.Clear();
    EXPECT_FALSE(PlaySpeakerAssignment(player, value)) << value;
    EXPECT_TRUE(driver.calls().empty()) << value;
  }
  EXPECT_FALSE(ReadMusicFile(tmp.file("missing.mus")).has_value());
}

TEST_F(TunePlaybackTest, TuneEntriesLoadTheirTuneAndUnknownNumbersReplayTheLastOne) {
  ASSERT_TRUE(PlaySpeakerAssignment(player, "12   Boogie"));
  const auto boogie = driver.Tones();
  EXPECT_EQ(TuneString(), TuneMusic(12));
  driver.Clear();
  // Depends on the Boogie play above: 99 selects no tune, so the one loaded last sounds again.
  ASSERT_TRUE(PlayTuneEntry(player, "99   No such tune"));
  EXPECT_EQ(driver.Tones(), boogie);
  driver.Clear();
  ASSERT_TRUE(PlayTuneEntry(player, "12"));  // a bare number is a tune number too
  EXPECT_EQ(driver.Tones(), boogie);
}

TEST_F(TunePlaybackTest, RandomTuneIsDrawnAfreshAtEveryPlay) {
  const double draws[] = {0.0, 0.0, 0.99};
  int next = 0;
  // Captures next by reference, so it counts the draws; a fourth draw would read past the array.
  const RandomSource uniform = [&] { return draws[next++]; };
  std::vector<std::vector<Tone>> played;
  for (int i = 0; i < 3; ++i) {
    driver.Clear();
    ASSERT_TRUE(PlayTuneEntry(player, "0    Random Tune", uniform));
    played.push_back(driver.Tones());
  }
  // Three plays use exactly three draws, one each. The final 0.99 selects tune 82, while the two
  // 0.0 draws give equal tones.
  EXPECT_EQ(next, 3);
  EXPECT_EQ(TuneString(), TuneMusic(82));
  EXPECT_EQ(played[0], played[1]) << "the same tune may come twice in a row";
  EXPECT_NE(played[1], played[2]);
}

TEST_F(TunePlaybackTest, DefaultsFillOnlyEmptyValues) {
  const std::string ini = tmp.file("TARVOLIN.INI");
  test::WriteWholeFile(
      ini, "[PC Speaker Sounds]\nflush=<None>\nStraight=\nMy Event=3    Auld Lang Syne\n");
  WriteSpeakerSoundDefaults(ini);
  // The file spells this key flush, so the lookup must ignore case, and <None> counts as a value
  // to keep.
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Flush", ini), "<None>");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Straight", ini), "12   Boogie");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "You Win", ini), "0    Random Tune");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Four Deuces", ini),
            "10   Beethoven's Opus 13, 2nd movt.");
  EXPECT_EQ(ReadIniKeys("PC Speaker Sounds", ini).size(), 17u);
  const std::string once = test::ReadWholeFile(ini);
  // A second run finds no empty defaults left to fill, so the file must stay byte for byte the
  // same.
  WriteSpeakerSoundDefaults(ini);
  EXPECT_EQ(test::ReadWholeFile(ini), once);
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Game Start", ini), "");
}

}  // namespace
}  // namespace tarvolin
