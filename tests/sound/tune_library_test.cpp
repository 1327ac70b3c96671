/*
 * Checks the tune list, the music strings behind it and the loading of one of them.
 * TuneEntryNumber reads the number at the start of an entry, and the same number picks a string in
 * TuneMusic and LoadTune; 0 belongs to the random entry. LoadTune keeps its result as shared state
 * that TuneString returns, so the order of loads matters. The strings are also run through a real
 * player on a recording driver, to see that they give usable tones.
 */
#include "sound/tune_library.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/speaker_recording_driver.h"
#include "sound/music_player.h"

namespace tarvolin {
namespace {

// The position in the list is the tune number, so an entry that is moved, added or removed shifts
// the meaning of those after it.
TEST(TuneLibrary, EntriesAreTheListInOrder) {
  const std::vector<std::string> expected = {"0    Random Tune",
                                             "1    1812 Overture",
                                             "2    C Arpeggio",
                                             "3    Auld Lang Syne",
                                             "4    Bach Invention in F Major",
                                             "5    Bach Brandenburg Concerto No. 3",
                                             "6    Bach Prelude No. 1",
                                             "7    Bill Bailey",
                                             "8    Beethoven's 5th",
                                             "9    Beethoven's Minuet in G",
                                             "10   Beethoven's Opus 13, 2nd movt.",
                                             "11   Big Ben",
                                             "12   Boogie",
                                             "13   Boogie No. 2",
                                             "14   Camptown Races",
                                             "15   Carol of the Bells",
                                             "16   Charge!",
                                             "17   Chopsticks",
                                             "18   Circus",
                                             "19   Close Encounters of the 3rd Kind",
                                             "20   C Major Scale",
                                             "21   Daisy, Daisy",
                                             "22   Dancers",
                                             "23   Dashing Through the Show",
                                             "24   Deck the Hall",
                                             "25   Descending",
                                             "26   Down and Up",
                                             "27   Effect 1",
                                             "28   Effect 2",
                                             "29   Effect 3",
                                             "30   Effect 4",
                                             "31   Effect 5",
                                             "32   Effect 6",
                                             "33   Effect 7",
                                             "34   Effect 8",
                                             "35   Effect 9",
                                             "36   Effect 10",
                                             "37   Ending",
                                             "38   Fur Elise",
                                             "39   Greensleeves",
                                             "40   Hallelujah",
                                             "41   Hark the Angel",
                                             "42   Jeanie With the Light Brown Hair",
                                             "43   Jingle Bells",
                                             "44   For He's a Jolly Good Fella",
                                             "45   Joy to the World",
                                             "46   Little Fugue",
                                             "47   Love at Home",
                                             "48   Midnight",
                                             "49   Sweetheart",
                                             "50   Deep in the Heart of Texas",
                                             "51   God Rest Ye Merry Men",
                                             "52   Mendelossohn's Violin Concerto",
                                             "53   Mozart's Fanstasia in C Minor",
                                             "54   Mozart's Symphony in G Minor",
                                             "55   Off to the Races",
                                             "56   Old MacDonald",
                                             "57   Phone 1",
                                             "58   Phone 2",
                                             "59   Phone 3",
                                             "60   Phone 4",
                                             "61   Phone 5",
                                             "62   Phone 6",
                                             "63   Pop Goes the Weasel",
                                             "64   Rag",
                                             "65   Ragtime",
                                             "66   Rift",
                                             "67   Rock of Ages",
                                             "68   Romeo and Juliet",
                                             "69   Row, Row, Row Your Boat",
                                             "70   Sailor's Hornpipe",
                                             "71   Shortnin' Bread",
                                             "72   Silent Night",
                                             "73   Taps",
                                             "74   Tchaikovsky - Dance of the Reed Pipes",
                                             "75   Tchaikovsky -March",
                                             "76   Tocatta and Fugue",
                                             "77   Wally",
                                             "78   We Three Kings of Orient Are",
                                             "79   We Wish You a Merry Christmas",
                                             "80   Well Tempered Clavier long",
                                             "81   When the Saints Go Marching In",
                                             "82   Whistle"};
  EXPECT_EQ(TuneEntries(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    // The number fills a five-character field, padded with blanks.
    const std::string number = std::to_string(i);
    // 7 is followed by four blanks and 10 by three, so the title begins at character 5 in both,
    // and there is a blank for TuneEntryNumber to stop at.
    EXPECT_EQ(expected[i].substr(0, 5), number + std::string(5 - number.size(), ' '));
  }
  EXPECT_EQ(TuneEntries()[10].substr(0, 5), "10   ");
}

TEST(TuneLibrary, TheGivenStringsAreKeptCharacterForCharacter) {
  // Adjacent literals join into one string, so a long tune can be split between lines without a
  // character being added. Numbers the player cannot use stay as written: t2595 in tune 31 is out
  // of range and plays at tempo 120, and the c130 that ends tune 2 has an unsupported length and
  // keeps the 21 * 32 / 16 = 42 units of the note before it.
  const std::pair<int, std::string> given[] = {
      {1, "t180L8U15O3PA>DEF#EDEL4F#DD"},
      {2, "t123o3u21l16ceg>ceg>c<gec<gec130"},
      {5, "t100O4U27L16GF#G8DCD8GF#G8<BAB8>GF#G8<GABP>C#PD8"},
      {6,
       "t111o4u24l16ceg>ce<g>ce<ceg>ce<g>ce<cda>df<a>df<cda>df<a>df<<b>dg>df<g>df<<b>dg>df<g>df<"
       "ceg>ce<g>ce<c8"},
      {10, "t60o4u45l8c4<a#4>d#4.c#cd#g#a#d#4"},
      {12, "t232o5u11l4c.e<g8>g<f8>a<e8>a#<f8>a<f#8>g<g8>e<a#8>c<c8<a#>c."},
      {14, "t120o4u22l8a16p16a16p16af#abaf#pf#e4pf#e4"},
      {20, "t90o4u30l32c8defgab>c8h28h28"},
      {25,
       "t200o7u13l32fed#dc#c<ba#ag#gf#fed#dc#c<ba#a<g#gf#fed#dc#c<ba#ag#gf#fed#dc#c<ba#ag#gf#f16<"
       "f8"},
      {27,
       "t255O3u9L32C>C>C<<C#>C#>C#<<D>D>D<<D#>D#>D#<<E>E>E<<F>F>F<<F#>F#>F#<<G>G>G<<G#>G#>G#<<A>A>"
       "A<<A#>A#>A#<<B>B>B<C>C>C"},
      {29, "t150o4u45l32cd#a>cd#c<ad#cd#a>cd#"},
      {31, "t2595o4u1l2ed#dc#c<ba#a"},
      {32, "t200o5u13l32c>b#ge<ged>>d<af#d<af#d"},
      {37, "t124o4u21l32cpc64pcpd64pe64pf8p8<f4p4>>>c4d4c4d#c<f>cd#c<f>cd#c<f>cd#c<f>cd#2"},
      {38, "t136o5u15u19l8ed#ed#e<b>dc<a4."},
      {39, "t70o4u38l8eg4ab.>c16<ba4f#d."},
      {45, "t107o5u25l4u25dc#8.<b16a.g8f#ed."},
      {57, "t600u4l8o5cgcgcgcgcgcgcg"}};
  for (const auto& [n, music] : given) EXPECT_EQ(TuneMusic(n), music) << n;
  // Tune 0 is the random entry and has no music of its own; numbers outside the list get the same
  // empty answer instead of a failure.
  EXPECT_EQ(TuneMusic(0), "");
  EXPECT_EQ(TuneMusic(83), "");
  EXPECT_EQ(TuneMusic(-1), "");
}

TEST(TuneLibrary, EveryTunePlaysAndOurOwnStayInsideTheNoteTable) {
  // The same numbers as in the list of the test above. A tune moved between the two kinds has to
  // change in both places, or the checks below would cover the wrong strings.
  const std::set<int> given = {1, 2, 5, 6, 10, 12, 14, 20, 25, 27, 29, 31, 32, 37, 38, 39, 45, 57};
  size_t longest = 0;
  int longest_tune = 0;
  for (int n = 1; n <= kTuneCount; ++n) {
    const std::string& music = TuneMusic(n);
    ASSERT_FALSE(music.empty()) << n;
    RecordingVoiceQueueDriver driver;
    // A player of its own keeps one tune's transposition and last duration out of the next.
    MusicPlayer player(driver);
    player.PlayMusicString(music);
    const auto tones = driver.Tones();
    EXPECT_GE(tones.size(), 4u) << n;
    if (music.size() > longest) {
      longest = music.size();
      longest_tune = n;
    }
    // The given tunes are skipped because they may leave the table: tune 25 starts at o7 and steps
    // down six times with <, so its closing f8 asks for 1F. Octave 1 begins at A, so that note has
    // no row and comes out as 0 Hz.
    if (given.count(n)) continue;
    for (const auto& t : tones) {
      EXPECT_NE(t.hz, 0) << "tune " << n << " leaves the note table";
      EXPECT_GT(t.duration, 0) << "tune " << n;
    }
  }
  // The length, the tune number and the 184 tones below pin the longest string: a character lost
  // from it shows up here, although the test does not spell it out.
  EXPECT_EQ(longest, 482u);
  EXPECT_EQ(longest_tune, 49);
  RecordingVoiceQueueDriver driver;
  MusicPlayer player(driver);
  player.PlayMusicString(TuneMusic(49));
  EXPECT_EQ(driver.Tones().size(), 184u);
}

TEST(TuneLibrary, LoadTuneDrawsForZeroAndIgnoresUnknownNumbers) {
  struct Case {
    double u;
    int16_t tune;
  };
  // The expected numbers fit the whole part of u * 82, plus 1: 0.5 * 82 = 41 gives 42, and 0.99999
  // * 82 is just under 82 and gives 82. A draw of exactly 1.0 would come to 83 and is held at 82.
  for (const Case c : {Case{0.0, 1}, Case{0.5, 42}, Case{0.99999, 82}, Case{1.0, 82}}) {
    // LoadTune writes the drawn number back to n, so n has to start from 0 again for each draw.
    int16_t n = 0;
    LoadTune(n, [&] { return c.u; });
    EXPECT_EQ(n, c.tune) << c.u;
    EXPECT_EQ(TuneString(), TuneMusic(c.tune));
  }
  int16_t n = 5;
  LoadTune(n);
  EXPECT_EQ(TuneString(), TuneMusic(5));
  // Tune 5, loaded above, must still be there afterwards: an unknown number leaves both n and the
  // loaded string alone.
  for (int16_t other : {int16_t{83}, int16_t{-1}, int16_t{32767}}) {
    n = other;
    LoadTune(n);
    EXPECT_EQ(n, other);
    EXPECT_EQ(TuneString(), TuneMusic(5)) << other;
  }
  // Without a generator of its own the clock-seeded one draws a valid tune.
  n = 0;
  LoadTune(n);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 82);
}

TEST(TuneLibrary, EntryNumberIsTheTextBeforeTheFirstBlank) {
  struct Case {
    const char* text;
    // No value means no number, which has to differ from 0 because 0 is the random entry.
    std::optional<int16_t> number;
  };
  // The whole text up to the blank must be an integer, sign allowed, so 1a and 1.5 fail, and a
  // leading blank leaves nothing to read. Values too large for 16 bits are held at the limit:
  // 99999 gives 32767 and -99999 gives -32768.
  const Case cases[] = {
      {"10   Beethoven's Opus 13, 2nd movt.", 10},
      {"0    Random Tune", 0},
      {"12", 12},
      {"-1 x", -1},
      {"+7 x", 7},
      {"99999 x", 32767},
      {"-99999", -32768},
      {"007 Bond", 7},
      {"", std::nullopt},
      {"Boogie", std::nullopt},
      {" 12 Boogie", std::nullopt},
      {"1a x", std::nullopt},
      {"- x", std::nullopt},
      {"1.5 x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TuneEntryNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace tarvolin
