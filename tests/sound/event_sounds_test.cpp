/*
 * Checks how a game event becomes a MIDI command, a wave or a speaker tune, depending on the ini
 * file and the sound switches. Tests write ini entries, call EventSounds, then compare what was
 * asked for: MIDI commands and waves are recorded by the fake multimedia object, speaker calls by
 * a shared log. Nothing is really played. The start-up tests also depend on call order, since
 * defaults are written and switches read before the sound option is applied, and that last step
 * can override a switch.
 */
#include "sound/event_sounds.h"

#include <gtest/gtest.h>

#include "midi_fake_mci.h"
#include "platform/ini_file.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using Strings = std::vector<std::string>;

class EventSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ini_ = dir_.file("TARVOLIN.INI");
    // The tune text is built from its number, so the log proves that the loaded text is what gets
    // played: 12 gives "load 12" and then "music T12".
    speaker_.load_tune = [this](int n) {
      log_.push_back("load " + std::to_string(n));
      return "T" + std::to_string(n);
    };
    speaker_.play_music = [this](const std::string& m) { log_.push_back("music " + m); };
    speaker_.wait_until_silent = [this] { log_.push_back("wait"); };
    speaker_.close = [this] { log_.push_back("close"); };
  }
  // Each call builds a new object over the same fake, callbacks and ini file, so recorded calls
  // pile up across objects until a test clears them.
  EventSounds Sounds() { return EventSounds(media_, speaker_, ini_); }

  test::TempFolder dir_;
  std::string ini_;
  test::FakeMultimedia media_;
  SpeakerSounds speaker_;
  Strings log_;
};

// With both routes on, the event file wins and the speaker is not touched. The speaker gets its
// turn only when events are off, and None silences whichever route is on.
TEST_F(EventSoundsTest, MidiAndWaveComeBeforeTheSpeakerAndNoneSilencesBoth) {
  WriteIniString("Events", "Flush", "flush.mid", ini_);
  // The number at the head of the value picks the tune, here 12; the words after it do not reach
  // the speaker.
  WriteIniString("PC Speaker Sounds", "Flush", "12   Boogie", ini_);
  const struct {
    bool none, events, pc;
    Strings commands, speaker;
  } cases[] = {
      {false, true, true, {"Play flush.mid"}, {}},
      {false, true, false, {"Play flush.mid"}, {}},
      {false, false, true, {}, {"load 12", "music T12"}},
      {false, false, false, {}, {}},
      {true, true, true, {}, {}},
      {true, false, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.none << c.events << c.pc);
    // The fake port stays busy after the first case, so the second "Play flush.mid" is refused. It
    // is still recorded, because the fake notes a command before it checks the port.
    media_.commands.clear();
    log_.clear();
    SoundSwitches sw{.none_checked = c.none, .events_enabled = c.events, .pc_sounds_enabled = c.pc};
    Sounds().PlayEventSound("FLUSH", sw);  // the game passes names in any letter case
    EXPECT_EQ(media_.commands, c.commands);
    EXPECT_EQ(log_, c.speaker);
  }
}

// Silence has to hold on both routes: an explicit <None>, a speaker value that is neither a tune
// number nor a music file, and an event with no entry in either section.
TEST_F(EventSoundsTest, NoneValuesAndUnknownEventsStaySilent) {
  WriteIniString("Events", "You Lose", "<None>", ini_);
  WriteIniString("PC Speaker Sounds", "You Lose", "<None>", ini_);
  WriteIniString("PC Speaker Sounds", "You Win", "Random Tune", ini_);  // no number first
  EventSounds sounds = Sounds();
  sounds.PlayEventSound("You Lose", {.events_enabled = true});
  sounds.PlayEventSound("You Lose", {.events_enabled = false, .pc_sounds_enabled = true});
  sounds.PlayEventSound("You Win", {.events_enabled = false, .pc_sounds_enabled = true});
  sounds.PlayEventSound("No Such Event", {.events_enabled = true});
  sounds.PlayEventSound("No Such Event", {.events_enabled = false, .pc_sounds_enabled = true});
  EXPECT_TRUE(media_.commands.empty());
  EXPECT_TRUE(media_.waves.empty());
  EXPECT_TRUE(log_.empty());
}

// The value names a file instead of a number, so load_tune is not called. CR LF and plain LF are
// both dropped with nothing put in their place, which joins "L4", "CDE" and "FG" into "L4CDEFG".
TEST_F(EventSoundsTest, ASpeakerMusicFileIsPlayedAsOneString) {
  const std::string file = dir_.file("tune.mus");
  test::WriteWholeFile(file, "T120 L4\r\nCDE\nFG\n");
  WriteIniString("PC Speaker Sounds", "Straight", file, ini_);
  Sounds().PlayEventSound("Straight", {.events_enabled = false, .pc_sounds_enabled = true});
  EXPECT_EQ(log_, Strings{"music T120 L4CDEFG"});
}

// Only the part after the last dot of the file name counts, in any letter case. The dot in
// "/my.dir/noextension" belongs to the folder, and "tune.mid.txt" is a txt file, so neither plays.
// The path itself is passed on with its case unchanged.
TEST_F(EventSoundsTest, TheExtensionIsTakenFromTheFileName) {
  const struct {
    std::string path;
    bool midi, wave;
  } cases[] = {
      {"/home/me/my.dir/flush.mid", true, false},
      {"/home/me/.local/share/tarvolin/won.MID", true, false},
      {"flush.mid", true, false},
      {"/sounds/ding.Wav", false, true},
      {"/my.dir/noextension", false, false},
      {"tune.mid.txt", false, false},
      {"<None>", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    media_.commands.clear();
    media_.waves.clear();
    // An accepted Play leaves the fake port busy, so it is freed for the next case.
    media_.busy = false;
    Sounds().PlaySoundFile(c.path, {.events_enabled = true});
    EXPECT_EQ(media_.commands, c.midi ? Strings{"Play " + c.path} : Strings{});
    // Fatal on a mismatch, because the check below reads waves[0].
    ASSERT_EQ(media_.waves.size(), c.wave ? 1u : 0u);
    if (c.wave) {
      // An event's wave is played synchronously, unlike the welcome sound, which is asked for with
      // SND_ASYNC.
      EXPECT_EQ(media_.waves[0], std::make_pair(c.path, SND_SYNC));
    }
  }
  EXPECT_EQ(SoundFileExtension("/a.b/c.D.Mid"), "mid");
  // Off, nothing plays whatever the file.
  media_.commands.clear();
  Sounds().PlaySoundFile("flush.mid", {.events_enabled = false});
  EXPECT_TRUE(media_.commands.empty());
}

TEST_F(EventSoundsTest, MidiNeedsADeviceAndASecondFileIsRefusedQuietly) {
  EventSounds sounds = Sounds();
  media_.midi_devices = 0;
  sounds.PlayMidiFile("a.mid");
  // Without a device the command is not even sent, so there is no error to handle.
  EXPECT_TRUE(media_.commands.empty());
  media_.midi_devices = 1;
  sounds.PlayMidiFile("a.mid");
  sounds.PlayMidiFile("b.mid");  // refused with 337 while a.mid plays, not retried
  // The refused command is in the list too, and its single appearance is what shows that there was
  // no retry.
  EXPECT_EQ(media_.commands, (Strings{"Play a.mid", "Play b.mid"}));
  EXPECT_EQ(media_.current, "a.mid");
}

// Runs the start-up calls in order on an ini file where three entries are already set. Defaults
// may fill only the missing entries, so a stored <None> counts as a choice and survives.
TEST_F(EventSoundsTest, FirstStartWritesEveryDefaultAndKeepsWhatTheUserSet) {
  WriteIniString("Events", "You Lose", "<None>", ini_);
  WriteIniString("Events", "Flush", "/my/own.wav", ini_);
  WriteIniString("PC Speaker Sounds", "Straight", "<None>", ini_);
  EventSounds sounds = Sounds();
  SoundSwitches sw;
  // Starts off, so the true expected below can only come from the start-up calls. No Option is
  // stored, which leads to option 2, and that turns the speaker on.
  sw.pc_sounds_enabled = false;
  sounds.PlayWelcomeSound();
  sounds.WriteEventDefaults();
  sounds.ReadEventsEnabled(sw);
  sounds.WriteSpeakerDefaults();
  sounds.ReadPCSoundsEnabled(sw);
  EXPECT_EQ(sounds.ApplySoundOption(sw), CardReadingChoice::kUnchanged);

  EXPECT_FALSE(sw.events_enabled);
  EXPECT_TRUE(sw.pc_sounds_enabled);
  EXPECT_FALSE(sw.none_checked);
  EXPECT_EQ(sw.option, 2);
  EXPECT_EQ(ReadIniString("Sound", "EventsEnabled", ini_), "0");
  // On is stored as -1 and off as 0.
  EXPECT_EQ(ReadIniString("Sound", "PCSoundsEnabled", ini_), "-1");
  EXPECT_EQ(ReadIniString("Sound", "Option", ini_), "2");
  for (const auto& [event, file] : EventSoundDefaults()) {
    if (event == "You Lose" || event == "Flush") continue;
    EXPECT_EQ(ReadIniString("Events", event, ini_), file) << event;
  }
  EXPECT_EQ(ReadIniString("Events", "You Lose", ini_), "<None>");
  EXPECT_EQ(ReadIniString("Events", "Flush", ini_), "/my/own.wav");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Straight", ini_), "<None>");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Game Exit", ini_), "37   Ending");
  // Game Start has no speaker default, so the key stays absent and reads as an empty string.
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Game Start", ini_), "");
  // An equal count shows that no stray key was added, neither by the defaults nor by the welcome
  // sound played before them.
  EXPECT_EQ(ReadIniKeys("Events", ini_).size(), EventSoundDefaults().size());

  // A second start changes nothing.
  const std::string after_first = test::ReadWholeFile(ini_);
  // Fresh switches, so the second run knows only what the file holds. Comparing the whole file
  // also catches entries that were reordered or written twice.
  SoundSwitches again;
  sounds.WriteEventDefaults();
  sounds.ReadEventsEnabled(again);
  sounds.WriteSpeakerDefaults();
  sounds.ReadPCSoundsEnabled(again);
  sounds.ApplySoundOption(again);
  EXPECT_EQ(test::ReadWholeFile(ini_), after_first);
}

// Options 3 and 4 choose a way of reading cards; the others leave it unchanged. An unknown option,
// such as 9 or x, becomes 2 and is written back as 2. For events, -1 and 7 mean on while 0 and -5
// mean off. Ticking None leaves the speaker switch as it was, as the row with -1 and option 1
// shows.
TEST_F(EventSoundsTest, TheSoundSwitchesAndOptionAreAppliedAsStored) {
  const struct {
    std::string events, pc, option;
    bool events_on, pc_on, none;
    int option_after;
    CardReadingChoice choice;
    std::string option_written;
    Strings speaker;
  } cases[] = {
      {"-1", "0", "4", true, false, false, 4, CardReadingChoice::kWaveFiles, "4", {}},
      {"7", "-1", "3", true, true, false, 3, CardReadingChoice::kMonologue, "3", {}},
      // Option 2 turns the speaker on whatever PCSoundsEnabled said.
      {"0", "0", "2", false, true, false, 2, CardReadingChoice::kUnchanged, "2", {}},
      // Option 1 ticks None as a click does, closing the speaker first when it is on.
      {"0", "-1", "1", false, true, true, 1, CardReadingChoice::kUnchanged, "1", {"close"}},
      {"0", "0", "1", false, false, true, 1, CardReadingChoice::kUnchanged, "1", {}},
      {"-5", "-5", "9", false, true, false, 2, CardReadingChoice::kUnchanged, "2", {}},
      {"0", "0", "x", false, true, false, 2, CardReadingChoice::kUnchanged, "2", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events + " " + c.pc + " " + c.option);
    test::WriteWholeFile(ini_, "[Sound]\nEventsEnabled=" + c.events + "\nPCSoundsEnabled=" + c.pc +
                                   "\nOption=" + c.option + "\n");
    log_.clear();
    EventSounds sounds = Sounds();
    SoundSwitches sw;
    sounds.ReadEventsEnabled(sw);
    sounds.ReadPCSoundsEnabled(sw);
    EXPECT_EQ(sounds.ApplySoundOption(sw), c.choice);
    EXPECT_EQ(sw.events_enabled, c.events_on);
    EXPECT_EQ(sw.pc_sounds_enabled, c.pc_on);
    EXPECT_EQ(sw.none_checked, c.none);
    EXPECT_EQ(sw.option, c.option_after);
    EXPECT_EQ(ReadIniString("Sound", "Option", ini_), c.option_written);
    EXPECT_EQ(log_, c.speaker);
  }
}

// The result follows the tick: on with option 1, then off with option 2. Both clicks close the
// speaker, since its switch stays on throughout. With the switch off, the third click still ticks
// None but adds no close.
TEST_F(EventSoundsTest, ClickingNoneTogglesAndClosesTheSpeakerWhenItIsOn) {
  EventSounds sounds = Sounds();
  SoundSwitches sw{.pc_sounds_enabled = true};
  EXPECT_TRUE(sounds.ClickNone(sw));
  EXPECT_EQ(sw.option, 1);
  EXPECT_FALSE(sounds.ClickNone(sw));
  EXPECT_EQ(sw.option, 2);
  EXPECT_EQ(log_, (Strings{"close", "close"}));
  sw.pc_sounds_enabled = false;
  sounds.ClickNone(sw);
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_TRUE(sw.none_checked);
}

TEST_F(EventSoundsTest, TheWelcomeSoundIgnoresTheSwitchesButNeedsAWaveDevice) {
  EventSounds sounds = Sounds();
  sounds.PlayWelcomeSound();  // nothing set yet: the shipped chime
  ASSERT_EQ(media_.waves.size(), 1u);
  EXPECT_EQ(SoundFileExtension(media_.waves[0].first), "wav");
  // A slash means that the default was resolved to the shipped file's path and not passed on as a
  // bare name.
  EXPECT_NE(media_.waves[0].first.find("/"), std::string::npos);
  EXPECT_EQ(media_.waves[0].second, SND_ASYNC);

  WriteIniString("Events", "Welcome to ...", "/x/hello.wav", ini_);
  sounds.PlayWelcomeSound();
  EXPECT_EQ(media_.waves.back(), std::make_pair(std::string("/x/hello.wav"), SND_ASYNC));
  WriteIniString("Events", "Welcome to ...", "<None>", ini_);
  sounds.PlayWelcomeSound();
  media_.wave_devices = 0;
  WriteIniString("Events", "Welcome to ...", "/x/hello.wav", ini_);
  sounds.PlayWelcomeSound();
  // Two waves in all, the chime and the user's file; <None> and the missing wave device added
  // nothing.
  EXPECT_EQ(media_.waves.size(), 2u);
}

TEST_F(EventSoundsTest, GameStartAndGameExit) {
  WriteIniString("Events", "Game Start", "welcome.wav", ini_);  // played as MIDI regardless
  WriteIniString("Events", "Game Exit", "exit.mid", ini_);
  WriteIniString("PC Speaker Sounds", "Game Exit", "37   Ending", ini_);
  EventSounds sounds = Sounds();
  sounds.PlayGameStart({.events_enabled = false, .option = 2});
  // Events are on here, and option 1, the None choice, does not hold the start tune back.
  sounds.PlayGameStart({.events_enabled = true, .option = 1});
  EXPECT_EQ(media_.commands, Strings{"Play welcome.wav"});
  // Ends the start tune, which would otherwise keep the fake port busy for the exit sound.
  media_.FinishFile();
  media_.commands.clear();

  sounds.PlayGameExit({.none_checked = true, .events_enabled = true});
  sounds.PlayGameExit({.none_checked = true, .events_enabled = false, .pc_sounds_enabled = true});
  EXPECT_TRUE(media_.commands.empty());
  EXPECT_TRUE(log_.empty());

  sounds.PlayGameExit({.events_enabled = true, .pc_sounds_enabled = true});
  EXPECT_EQ(media_.commands, Strings{"Play exit.mid"});
  EXPECT_TRUE(log_.empty());

  sounds.PlayGameExit({.events_enabled = false, .pc_sounds_enabled = true});
  // The wait has to come between playing and closing, so that the tune can finish before the
  // speaker is closed.
  EXPECT_EQ(log_, (Strings{"load 37", "music T37", "wait", "close"}));
}

}  // namespace
}  // namespace tarvolin
