/*
 * These tests send play and stop commands to a MIDI port and pull its sound out of a fake mixer by
 * hand, so musical time passes only as blocks are rendered. Loading the SoundFont runs in real
 * time instead, which is why tests call WaitReady before they render. The measures of loudness and
 * pitch then show whether the file was really heard. A port can be playing a file, merely sounding
 * its last notes, or silent, and the tests keep these states apart.
 */
#include "platform/midi_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "midi_test_music.h"
#include "platform/mci.h"
#include "platform/midi_soundfont.h"
#include "support/support.h"
#include "wave_fake_mixer.h"

namespace tarvolin {
namespace {

using test::DistinctPitches;
using test::MidiScale;
using test::Rms;

// Gives each test two playable files, eight notes and two notes long, and a mixer that every port
// in the test body is built on. The ports are locals, so they are gone before the mixer is
// destroyed.
class MidiPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soundfont_ = FindSoundFont();
    // A fatal failure in SetUp skips the test body, so without a font the tests fail here with a
    // clear message.
    ASSERT_FALSE(soundfont_.empty()) << "no General MIDI SoundFont installed";
    scale_ = dir_.file("scale.mid");
    test::WriteWholeFile(scale_, MidiScale({60, 62, 64, 65, 67, 69, 71, 72}));
    other_ = dir_.file("other.mid");
    test::WriteWholeFile(other_, MidiScale({72, 67}));
  }
  // Renders until the port is free (at most `seconds`), returning the sound.
  std::vector<float> RenderToEnd(MidiPort& port, double seconds) {
    std::vector<float> all;
    // Each block is a tenth of a second, so 5 seconds allow at most 50 blocks and a port that
    // never finishes cannot hang the test.
    for (int block = 0; block < seconds * 10 && port.Playing(); ++block) {
      std::vector<float> b = mixer_.Render(kMixRate / 10);
      all.insert(all.end(), b.begin(), b.end());
    }
    return all;
  }
  test::TempFolder dir_;
  test::FakeMixer mixer_;
  std::string soundfont_, scale_, other_;
};

TEST_F(MidiPortTest, PlaysAFileAsMusicAndRefusesASecondWhileItPlays) {
  // The SoundFont is not loaded until a file is played; the file waits for it (the call
  // returns at once) and then plays from its beginning.
  MidiPort port(mixer_, soundfont_);
  ASSERT_EQ(port.NumDevs(), 1);
  ASSERT_EQ(port.SendString("Play " + scale_), 0u);
  EXPECT_TRUE(port.Playing());
  // The port is already taken while the file still waits for its font, and the same file is
  // refused just like another one.
  EXPECT_EQ(port.SendString("Play " + other_), MCIERR_SEQ_PORT_INUSE);
  EXPECT_EQ(port.SendString("play " + scale_), MCIERR_SEQ_PORT_INUSE);
  // Rendering before the font is ready would add waiting time to the sound and upset the length
  // checked below.
  ASSERT_TRUE(port.WaitReady(std::chrono::seconds(30)));
  EXPECT_TRUE(port.Playing());

  const std::vector<float> sound = RenderToEnd(port, 5);
  EXPECT_FALSE(port.Playing());
  // Eight quarter-second notes: about two seconds of clearly audible sound with a melody in it.
  EXPECT_NEAR(static_cast<double>(sound.size() / kMixChannels) / kMixRate, 2.0, 0.25);
  EXPECT_GT(Rms(sound), 0.01);
  // Each window is as long as one note. The scale has eight different keys; six are enough because
  // a window may straddle two notes.
  EXPECT_GE(DistinctPitches(sound, kMixRate / 4), 6);

  // Once the file has ended the port is free again.
  EXPECT_EQ(port.SendString("PLAY " + other_), 0u);
}

TEST_F(MidiPortTest, TheLastNotesRingOutAfterTheFileHasEnded) {
  MidiPort port(mixer_, soundfont_);
  // Loads the font before any file is asked for.
  port.KeepReady(true);
  ASSERT_TRUE(port.WaitReady(std::chrono::seconds(30)));
  ASSERT_EQ(port.SendString("Play " + other_), 0u);
  RenderToEnd(port, 5);
  ASSERT_FALSE(port.Playing());
  // The file is over but its notes are still fading, so Playing and Sounding must differ here.
  EXPECT_TRUE(port.Sounding());
  std::vector<float> tail;
  for (int block = 0; block < 60 && port.Sounding(); ++block) {
    const std::vector<float> b = mixer_.Render(kMixRate / 10);
    tail.insert(tail.end(), b.begin(), b.end());
  }
  EXPECT_FALSE(port.Sounding()) << "the release ends";
  // The release is heard, and what follows is silence.
  const std::vector<float> first(tail.begin(),
                                 tail.begin() + std::min<size_t>(tail.size(), kMixRate / 5));
  // An empty or silent tail has an Rms of 0 and would fail here.
  EXPECT_GT(Rms(first), 0.002);
  EXPECT_LT(Rms(mixer_.Render(kMixRate / 10)), 0.0005);
}

TEST_F(MidiPortTest, AFontNotKeptIsGivenBackOnceNothingSoundsAndComesBackForTheNextFile) {
  MidiPort port(mixer_, soundfont_);
  EXPECT_FALSE(port.Loaded()) << "nothing is loaded before it is needed";
  // The second round shows that a font given back is loaded again by the next Play command alone.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(port.SendString("Play " + other_), 0u);
    ASSERT_TRUE(port.WaitReady(std::chrono::seconds(30)));
    const std::vector<float> sound = RenderToEnd(port, 5);
    EXPECT_GT(Rms(sound), 0.01);
    // The font is needed until the release has died away, so the tail is rendered first, for at
    // most 6 seconds.
    for (int block = 0; block < 60 && port.Sounding(); ++block) mixer_.Render(kMixRate / 10);
    mixer_.Render(kMixRate / 10);
    bool given_back = false;
    // Polls in real time, up to 500 times 10 ms or 5 seconds, because the font need not be gone at
    // once.
    for (int i = 0; i < 500 && !given_back; ++i) {
      given_back = !port.Loaded();
      if (!given_back) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(given_back);
    EXPECT_EQ(port.NumDevs(), 1) << "MIDI is still there to be played";
  }
  // Kept, it stays.
  port.KeepReady(true);
  ASSERT_TRUE(port.WaitReady(std::chrono::seconds(30)));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(port.Loaded());
}

TEST_F(MidiPortTest, StopEndsTheFileOfThatPathOnly) {
  MidiPort port(mixer_, soundfont_);
  port.KeepReady(true);
  ASSERT_TRUE(port.WaitReady(std::chrono::seconds(30)));
  ASSERT_EQ(port.SendString("Play " + scale_), 0u);
  mixer_.Render(kMixRate / 10);
  // Naming a file that is not playing is an error and must leave the current one alone.
  EXPECT_EQ(port.SendString("stop " + other_), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_TRUE(port.Playing());
  EXPECT_EQ(port.SendString("Stop " + scale_), 0u);
  EXPECT_FALSE(port.Playing());
  mixer_.Render(kMixRate / 2);  // let any release tail pass
  EXPECT_LT(Rms(mixer_.Render(kMixRate / 10)), 0.001);
  // A stopped file is no longer known to the port, so a second stop gets the same error as a wrong
  // path.
  EXPECT_EQ(port.SendString("stop " + scale_), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(port.SendString("Play " + other_), 0u);
}

TEST_F(MidiPortTest, BadCommandsAndFilesPlayNothing) {
  test::WriteWholeFile(dir_.file("text.mid"), "this is not a MIDI file");
  // Sixteen bytes are the whole 14-byte header and the first two letters of the track's tag, so
  // the file starts out valid and then breaks off.
  test::WriteWholeFile(dir_.file("cut.mid"), MidiScale({60}).substr(0, 16));
  MidiPort port(mixer_, soundfont_);
  // The last entry has no blank after the verb, so verb and path form one unknown word instead of
  // a Play command.
  const struct {
    std::string command;
    uint32_t code;
  } cases[] = {
      {"Play " + dir_.file("missing.mid"), MCIERR_FILE_NOT_FOUND},
      {"Play " + dir_.path().string(), MCIERR_FILE_NOT_FOUND},  // a folder
      {"Play " + dir_.file("text.mid"), MCIERR_INVALID_FILE},
      {"Play " + dir_.file("cut.mid"), MCIERR_INVALID_FILE},
      {"Play ", MCIERR_MISSING_PARAMETER},
      {"", MCIERR_MISSING_PARAMETER},
      {"open " + scale_, MCIERR_UNRECOGNIZED_COMMAND},
      {"Play" + scale_, MCIERR_UNRECOGNIZED_COMMAND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(port.SendString(c.command), c.code);
    EXPECT_FALSE(port.Playing());
  }
  EXPECT_LT(Rms(mixer_.Render(kMixRate / 10)), 0.001);
}

TEST_F(MidiPortTest, APathIsOnlyAPath) {
  // Blanks and shell characters in a name are part of the name; nothing is run.
  const std::string odd = dir_.file("my tune; touch pwned $(touch pwned2).mid");
  std::filesystem::copy_file(scale_, odd);
  MidiPort port(mixer_, soundfont_);
  EXPECT_EQ(port.SendString("Play " + odd), 0u);
  EXPECT_TRUE(port.Playing());
  // Stopping works only if the whole name, blanks included, was kept as the path.
  EXPECT_EQ(port.SendString("stop " + odd), 0u);
  // A shell would have created these in the working folder, so that is checked as well as the
  // temporary one.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned2"));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("pwned")));
}

TEST_F(MidiPortTest, NoDeviceOrNoSoundFontMeansNoMidi) {
  {
    test::FakeMixer silent;
    silent.device = false;
    MidiPort port(silent, soundfont_);
    EXPECT_EQ(port.NumDevs(), 0);
    EXPECT_NE(port.SendString("Play " + scale_), 0u);
    // Without a device the port must not attach anything to the mixer.
    EXPECT_EQ(silent.added(), 0);
  }
  MidiPort port(mixer_, dir_.file("missing.sf2"));
  EXPECT_EQ(port.NumDevs(), 0);
  EXPECT_NE(port.SendString("Play " + scale_), 0u);
  EXPECT_FALSE(port.Playing());
}

TEST(MidiSoundFont, TheEnvironmentNamesTheFont) {
  test::TempFolder dir;
  const std::string font = dir.file("mine.sf2");
  // The content is no real font: the search goes by the file's existence.
  test::WriteWholeFile(font, "x");
  setenv("TARVOLIN_SOUNDFONT", font.c_str(), 1);
  EXPECT_EQ(FindSoundFont(), font);
  // A name that does not exist falls back to the system's fonts.
  setenv("TARVOLIN_SOUNDFONT", dir.file("missing.sf2").c_str(), 1);
  // Which font is found instead depends on the machine, so only the missing name is ruled out.
  EXPECT_NE(FindSoundFont(), dir.file("missing.sf2"));
  // The environment belongs to the whole process, and SetUp above searches for a font too.
  unsetenv("TARVOLIN_SOUNDFONT");
}

}  // namespace
}  // namespace tarvolin
