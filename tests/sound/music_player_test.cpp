/*
 * Feeds music strings to the player and compares the calls that reach a recording driver.
 * PlayMusicString closes and reopens the sound, looks for a queue size the driver accepts, sets
 * the accent, queues what the commands ask for and then starts the queue. Some letters set state
 * for the notes that follow, others queue a tone, a pause or a numbered note. A new play resets
 * part of that state, while transposition, last duration and note number stay with the player.
 */
#include "sound/music_player.h"

#include <gtest/gtest.h>

#include "platform/speaker_recording_driver.h"

namespace tarvolin {
namespace {

using Tone = RecordingVoiceQueueDriver::Tone;
using Call = RecordingVoiceQueueDriver::Call;

class MusicPlayerTest : public ::testing::Test {
 protected:
  std::vector<Tone> Play(const std::string& music) {
    driver.Clear();
    player.PlayMusicString(music);
    return driver.Tones();
  }
  std::vector<Call> Accents() const { return driver.CallsOf("SetVoiceAccent"); }

  RecordingVoiceQueueDriver driver;
  std::vector<std::string> messages;
  MusicPlayer player{driver, [this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(MusicPlayerTest, EmptyOrBlankStringOpensAccentsAndStartsAnEmptyQueue) {
  for (const char* music : {"", "    "}) {
    Play(music);
    EXPECT_EQ(driver.Names(), "CloseSound OpenSound SetVoiceQueueSize SetVoiceAccent StartSound");
    EXPECT_EQ(driver.calls()[2].args, (std::vector<int64_t>{1, 32767}));
    EXPECT_EQ(driver.calls()[3].args, (std::vector<int64_t>{1, 120, 255, 0, 0}));
  }
  EXPECT_TRUE(messages.empty());
}

struct ToneCase {
  const char* music;
  std::vector<Tone> tones;
};

// An undotted note lasts U * 32 / L units: 15 * 32 / 4 = 120 for a plain c. A dot adds half, and
// halves round to the even number, so u11c32. is 16.5 and gives 16 while u13c32. is 19.5 and gives
// 20. The L command stores 480 / L as the duration whatever U is: in the t1000 case c8 gets 2 * 32
// / 8 = 8, but h265 after l8 gets 60. Digits are gathered around the dot, so c1.6 is a dotted 16th
// of 45.
TEST_F(MusicPlayerTest, NotesPausesAndRawTonesQueueTheirFrequencyAndDuration) {
  // Steps by < and > are not limited: o7>c asks for 8C, finds no row and still queues 0 Hz for its
  // full time. An O argument out of range becomes 1 instead, so o9a sounds 1A at 55.
  const ToneCase cases[] = {
      {"c", {{262, 120}}},
      {"C#8.", {{277, 90}}},
      {"l8l99c", {{262, 60}}},   // an unsupported L keeps D
      {"l8p40", {{32767, 60}}},  // so does an unsupported length of a pause
      {"c8c3c0c40", {{262, 60}, {262, 60}, {262, 60}, {262, 60}}},
      {"o1c", {{0, 120}}},  // no row 1C
      {"o7a", {{0, 120}}},  // no row 7A
      {"o7g#o1a", {{3322, 120}, {55, 120}}},
      {"o7>c", {{0, 120}}},                 // octave 8
      {"o1<c<<<<c", {{0, 120}, {0, 120}}},  // octave 0 and below
      {"<<b", {{123, 120}}},                // 4 - 2 = octave 2
      {"> c", {{523, 120}}},                // a blank after > is ignored
      {"e#b#", {{0, 120}, {0, 120}}},
      {"d-c#c+", {{277, 120}, {277, 120}, {277, 120}}},
      {"c8#", {{277, 60}}},   // the accidental may come anywhere
      {"c-#", {{277, 120}}},  // sharp wins over flat
      {"c1.6c8.c.8", {{262, 45}, {262, 90}, {262, 90}}},
      {"c32.c16.", {{262, 22}, {262, 45}}},
      {"u11c32.u13c32.u14c32.", {{262, 16}, {262, 20}, {262, 21}}},
      {"t1000u2l16o4c8l8h265", {{262, 8}, {265, 60}}},
      {"c1c2c4c8c16c32", {{262, 480}, {262, 240}, {262, 120}, {262, 60}, {262, 30}, {262, 15}}},
      {"c1.c2.c4.", {{262, 720}, {262, 360}, {262, 180}}},
      {"u408c", {{262, 120}}},
      {"u0c", {{262, 120}}},
      {"c 8", {{262, 60}}},
      {"cx8", {{262, 60}}},  // a letter outside the set is skipped too
      {"O5C8", {{523, 60}}},
      {"o5c8", {{523, 60}}},
      {"  t180L8U15O3PA>DEF#  ", {{32767, 60}, {220, 60}, {294, 60}, {330, 60}, {370, 60}}},
      {"h", {{100, 0}}},  // D is 0 until a note or L sets it
      {"l16h10000h0h28h9999", {{100, 30}, {100, 30}, {28, 30}, {9999, 30}}},
      {"l", {}},
      {"l h300", {{300, 480}}},            // L alone falls back to 1: a whole note
      {"o9ao0a", {{55, 120}, {55, 120}}},  // an octave out of range falls back to 1
      {"t12.5o4#a", {{55, 120}}},          // so do arguments that are no plain number
      {"l1,0h300", {{300, 480}}},
      {"c99999c8c123456789012345", {{262, 0}, {262, 60}, {262, 60}}},
  };
  for (const ToneCase& c : cases) {
    // A new player for each case, since the last duration outlives a play: h expects 0, and the
    // unsupported length in c99999 keeps that same 0.
    MusicPlayer fresh(driver);
    driver.Clear();
    fresh.PlayMusicString(c.music);
    EXPECT_EQ(driver.Tones(), c.tones) << c.music;
  }
}

// A fallback need not be the starting value: O and L start at 4 but fall back to 1. The cases sit
// close to the limits: t32 and t255 are kept while t31 and t430 give 120, and u100 is kept while
// u101 gives 15.
TEST_F(MusicPlayerTest, NumericCommandsTakeTheirFallbacksOutOfRange) {
  struct Case {
    const char* music;
    MusicPlayerState want;  // only T, V, M, I, O, L, U are compared
  };
  const Case cases[] = {
      {"t1500", {120, 255, 0, 0, 4, 4, 15}},
      {"t430", {120, 255, 0, 0, 4, 4, 15}},
      {"t31", {120, 255, 0, 0, 4, 4, 15}},
      {"t32v0m2i83", {32, 0, 2, 83, 4, 4, 15}},
      {"t255v256m3i84", {255, 255, 0, 0, 4, 4, 15}},
      {"o0", {120, 255, 0, 0, 1, 4, 15}},
      {"o7l0u100", {120, 255, 0, 0, 7, 0, 100}},
      {"l101u101", {120, 255, 0, 0, 4, 1, 15}},
      {"l99", {120, 255, 0, 0, 4, 99, 15}},
      {"t", {120, 255, 0, 0, 4, 4, 15}},
      {"T(120)V99999M1", {120, 255, 1, 0, 4, 4, 15}},
  };
  for (const Case& c : cases) {
    MusicPlayer fresh(driver);
    fresh.PlayMusicString(c.music);
    const auto& s = fresh.state();
    EXPECT_EQ(
        (std::vector<int>{s.T, s.V, s.M, s.I, s.O, s.L, s.U}),
        (std::vector<int>{c.want.T, c.want.V, c.want.M, c.want.I, c.want.O, c.want.L, c.want.U}))
        << c.music;
  }
}

// The arguments are voice, T, V, M and I. The opening call and one for each of the four commands
// make five, and the later ones repeat the values already set.
TEST_F(MusicPlayerTest, AccentCommandsPassTheWholeAccentEachTime) {
  Play("t200v100m1i5c");
  const auto a = Accents();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0].args, (std::vector<int64_t>{1, 120, 255, 0, 0}));
  EXPECT_EQ(a[1].args, (std::vector<int64_t>{1, 200, 255, 0, 0}));
  EXPECT_EQ(a[2].args, (std::vector<int64_t>{1, 200, 100, 0, 0}));
  EXPECT_EQ(a[3].args, (std::vector<int64_t>{1, 200, 100, 1, 0}));
  EXPECT_EQ(a[4].args, (std::vector<int64_t>{1, 200, 100, 1, 5}));
  EXPECT_EQ(driver.Names().substr(driver.Names().rfind(' ') + 1), "StartSound");
}

TEST_F(MusicPlayerTest, TranspositionDurationAndNoteNumberCarryOverToTheNextPlay) {
  Play("i5l8n40");
  EXPECT_EQ(driver.CallsOf("SetVoiceNote")[0].args, (std::vector<int64_t>{1, 40, 8, 0}));
  // The next play resets tempo, octave, length and unit, but keeps I, D and N.
  const auto tones = Play("h300c");
  EXPECT_EQ(Accents()[0].args, (std::vector<int64_t>{1, 120, 255, 0, 5}));
  // h300 uses the 60 that l8 left in D, while c takes the reset length 4 and gives 120.
  EXPECT_EQ(tones, (std::vector<Tone>{{300, 60}, {262, 120}}));
  EXPECT_EQ(player.state().N, 40);
  Play("i");
  EXPECT_EQ(player.state().I, 0);
  Play("n85n");
  const auto notes = driver.CallsOf("SetVoiceNote");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].args, (std::vector<int64_t>{1, 1, 4, 0}));
  EXPECT_EQ(notes[1].args, (std::vector<int64_t>{1, 1, 4, 0}));
}

TEST_F(MusicPlayerTest, ParseMusicCommandActsOnOneTrimmedCommand) {
  // An empty play puts the player at its defaults, and Clear then removes its calls, so the
  // comparison sees just what the single commands send: a queued tone, with no opening or starting
  // of the sound.
  player.PlayMusicString("");
  driver.Clear();
  player.ParseMusicCommand("  c8  ");
  player.ParseMusicCommand("x");
  player.ParseMusicCommand("9");
  player.ParseMusicCommand(" ");
  player.ParseMusicCommand("");
  EXPECT_EQ(driver.Names(), "SetVoiceSound");
  EXPECT_EQ(driver.Tones(), (std::vector<Tone>{{262, 60}}));
}

TEST_F(MusicPlayerTest, QueueSizeIsHalvedOnRefusalWithOneMessageForEachOutOfMemory) {
  std::vector<int16_t> tried;
  driver.queue_size_result = [&](int16_t bytes) {
    tried.push_back(bytes);
    if (bytes > 4096) return kSoundOutOfMemory;
    if (bytes > 1024) return kSoundMusicActive;  // other refusals halve silently
    return kSoundOk;
  };
  EXPECT_EQ(Play("c"), (std::vector<Tone>{{262, 120}}));
  // Half of 32767 is 16383.5, which rounds to the even 16384. The three sizes above 4096 are
  // refused for memory and give a message each; 4096 and 2048 are refused for another reason and
  // give none.
  EXPECT_EQ(tried, (std::vector<int16_t>{32767, 16384, 8192, 4096, 2048, 1024}));
  EXPECT_EQ(messages, (std::vector<std::string>(3, "Insufficient memory for SetVoiceQueueSize")));
}

TEST_F(MusicPlayerTest, ADriverThatRefusesEverySizePlaysNothing) {
  std::vector<int16_t> tried;
  driver.queue_size_result = [&](int16_t bytes) {
    tried.push_back(bytes);
    return kSoundOutOfMemory;
  };
  EXPECT_TRUE(Play("cdefg").empty());
  // After 1 the half, 0.5, rounds to the even 0, which is the last size tried: 17 attempts, 17
  // messages, then CloseSound without a start.
  EXPECT_EQ(tried, (std::vector<int16_t>{32767, 16384, 8192, 4096, 2048, 1024, 512, 256, 128, 64,
                                         32, 16, 8, 4, 2, 1, 0}));
  EXPECT_EQ(messages.size(), 17u);
  EXPECT_EQ(driver.CallsOf("StartSound").size(), 0u);
  EXPECT_EQ(driver.calls().back().name, "CloseSound");
}

}  // namespace
}  // namespace tarvolin
