/*
 * Checks a playlist that moves on by polling: each timer tick tries to play the next entry, and a
 * busy port means trying the same entry again at the next tick. The tests call Tick by hand and
 * end a file with FinishFile, so no real time passes. The next index normally stands one past the
 * file that plays, and stopping and removing entries both rely on that.
 */
#include "sound/midi_playlist.h"

#include <gtest/gtest.h>

#include "midi_fake_mci.h"

namespace tarvolin {
namespace {

using Strings = std::vector<std::string>;

class MidiPlaylistTest : public ::testing::Test {
 protected:
  // Lists made in one test share one fake port, so a file started by one list blocks the next
  // until it is finished or stopped.
  MidiPlaylist List(std::initializer_list<const char*> files) {
    MidiPlaylist list(media_);
    for (const char* f : files) list.Add(f);
    return list;
  }
  test::FakeMultimedia media_;
};

TEST_F(MidiPlaylistTest, TwoFilesWithoutRepeatWaitForTheFirstThenStop) {
  MidiPlaylist list = List({"/m/a.mid", "/m/b.mid"});
  list.Play();
  EXPECT_TRUE(list.playing());
  EXPECT_TRUE(list.timer_enabled());
  list.Tick();  // a.mid still plays: refused, tried again next time
  list.Tick();
  EXPECT_EQ(list.next_index(), 1);
  media_.FinishFile();
  list.Tick();  // b.mid starts
  EXPECT_EQ(media_.current, "/m/b.mid");
  EXPECT_TRUE(list.timer_enabled());
  // The state describes the list, not the port: b.mid is still playing in the fake when the list
  // reports that it has stopped.
  list.Tick();  // past the end: the timer stops
  EXPECT_FALSE(list.timer_enabled());
  EXPECT_FALSE(list.playing());
  // Of the three tries for b.mid, two were refused and the third started it. The tick past the end
  // sends nothing.
  EXPECT_EQ(media_.commands,
            (Strings{"Play /m/a.mid", "Play /m/b.mid", "Play /m/b.mid", "Play /m/b.mid"}));
}

TEST_F(MidiPlaylistTest, OneFileWithoutRepeatNeedsNoTimerAndRepeatWrapsRound) {
  MidiPlaylist one = List({"/m/a.mid"});
  one.Play();
  // Nothing is left to start after the only file, so the list is done at once, although a.mid
  // still holds the port.
  EXPECT_FALSE(one.timer_enabled());
  EXPECT_FALSE(one.playing());
  EXPECT_EQ(media_.commands, Strings{"Play /m/a.mid"});

  media_.FinishFile();
  media_.commands.clear();
  MidiPlaylist looped = List({"/m/a.mid", "/m/b.mid"});
  looped.repeat = true;
  looped.Play();
  // Play starts a.mid; the three ticks start b.mid, a.mid again after the wrap, and b.mid.
  for (int i = 0; i < 3; ++i) {
    media_.FinishFile();
    looped.Tick();
  }
  EXPECT_EQ(media_.commands,
            (Strings{"Play /m/a.mid", "Play /m/b.mid", "Play /m/a.mid", "Play /m/b.mid"}));
  EXPECT_TRUE(looped.timer_enabled());
}

TEST_F(MidiPlaylistTest, FilesThatCannotPlayAreSkippedAndAnEmptyRepeatListKeepsTrying) {
  media_.unplayable = {"/m/bad.mid"};
  MidiPlaylist list = List({"/m/a.mid", "/m/bad.mid", "/m/c.mid"});
  list.Play();
  media_.FinishFile();
  list.Tick();  // bad.mid fails with another error: the list moves on
  // The failed file left the port free, so this tick can start c.mid at once.
  list.Tick();
  EXPECT_EQ(media_.current, "/m/c.mid");

  media_.commands.clear();
  media_.FinishFile();
  MidiPlaylist empty(media_);
  empty.repeat = true;
  empty.Play();
  empty.Tick();
  empty.Tick();
  // An empty list sends "Play " without a path, once from Play and once per tick. The error does
  // not end a repeating list; only stopping it turns the timer off.
  EXPECT_EQ(media_.commands, (Strings{"Play ", "Play ", "Play "}));
  EXPECT_TRUE(empty.timer_enabled());
  empty.StopMidiPlayList();
  EXPECT_FALSE(empty.timer_enabled());
}

TEST_F(MidiPlaylistTest, StopStopsTheFileBeforeTheNextIndex) {
  MidiPlaylist list = List({"/m/a.mid", "/m/b.mid", "/m/c.mid"});
  list.Play();
  media_.FinishFile();
  list.Tick();  // b.mid plays, next index 2
  list.StopMidiPlayList();
  EXPECT_EQ(media_.commands.back(), "stop /m/b.mid");
  EXPECT_FALSE(media_.busy);
  EXPECT_FALSE(list.playing());
  EXPECT_FALSE(list.timer_enabled());

  // A single file without the timer: next index 0, so the last entry is stopped.
  MidiPlaylist one = List({"/m/x.mid", "/m/y.mid"});
  one.StopMidiPlayList();
  // Nothing plays here, so the fake rejects the stop, but the command is recorded and shows which
  // entry was picked.
  EXPECT_EQ(media_.commands.back(), "stop /m/y.mid");

  media_.midi_devices = 0;
  const std::size_t sent = media_.commands.size();
  list.Play();
  list.StopMidiPlayList();
  // Without a MIDI device neither playing nor stopping sends a command.
  EXPECT_EQ(media_.commands.size(), sent);
  EXPECT_FALSE(list.timer_enabled());
}

// Removing an entry above the playing one moves the next index from 2 to 1, so it still points at
// c. Removing c itself keeps index 2, which now means d. Only removing the playing entry stops the
// list.
TEST_F(MidiPlaylistTest, RemoveKeepsTheListInStep) {
  const struct {
    const char* name;
    int remove;
    Strings left;
    int next;
    bool playing;
    std::string stopped;
  } cases[] = {
      // b.mid plays (next index 2).
      {"the playing entry", 1, {"a", "c", "d"}, 2, false, "stop b"},
      {"an entry above it", 0, {"b", "c", "d"}, 1, true, ""},
      {"the next entry", 2, {"a", "b", "d"}, 2, true, ""},
      {"an entry further down", 3, {"a", "b", "c"}, 2, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fake frees the port and drops the commands left by the case before.
    media_ = test::FakeMultimedia();
    MidiPlaylist list = List({"a", "b", "c", "d"});
    list.Play();
    media_.FinishFile();
    list.Tick();
    ASSERT_EQ(media_.current, "b");
    list.Remove(c.remove);
    EXPECT_EQ(list.entries(), c.left);
    EXPECT_EQ(list.next_index(), c.next);
    EXPECT_EQ(list.playing(), c.playing);
    EXPECT_EQ(list.timer_enabled(), c.playing);
    // If the last command is not a stop, it is the earlier "Play b" and counts as nothing stopped.
    EXPECT_EQ(media_.commands.back().rfind("stop", 0) == 0 ? media_.commands.back() : "",
              c.stopped);
    if (c.playing) {
      // The list goes on with the right file.
      media_.FinishFile();
      list.Tick();
      EXPECT_EQ(media_.current, c.left[c.next]);
    }
  }
}

TEST_F(MidiPlaylistTest, RemoveAfterWrappingRoundAndRemoveAll) {
  MidiPlaylist list = List({"a", "b", "c", "d"});
  list.repeat = true;
  list.Play();
  for (int i = 0; i < 3; ++i) {
    media_.FinishFile();
    list.Tick();
  }
  list.Tick();  // d still plays: the list has wrapped to next index 0 and waits
  ASSERT_EQ(list.next_index(), 0);
  ASSERT_EQ(media_.current, "d");
  list.Remove(1);  // at or after the next index: simply removed
  EXPECT_TRUE(list.playing());
  EXPECT_EQ(list.next_index(), 0);
  // After the first removal the list is a, c, d. With next index 0 the playing file is the last
  // entry, now index 2.
  list.Remove(2);  // d, the file that plays: stopped first
  EXPECT_EQ(media_.commands.back(), "stop d");
  EXPECT_FALSE(list.playing());
  EXPECT_EQ(list.entries(), (Strings{"a", "c"}));

  list.Play();
  EXPECT_TRUE(list.playing());
  list.RemoveAll();
  EXPECT_EQ(media_.commands.back(), "stop a");
  EXPECT_TRUE(list.entries().empty());
  EXPECT_FALSE(list.playing());
  EXPECT_FALSE(list.timer_enabled());

  MidiPlaylist quiet = List({"a", "b"});
  quiet.RemoveAll();  // not playing: nothing is stopped
  // A stop at next index 0 would name the last entry, b, so its absence shows that none was sent.
  EXPECT_NE(media_.commands.back(), "stop b");
  quiet.Remove(0);  // nothing highlighted or out of range: nothing happens
  quiet.Remove(-1);
}

}  // namespace
}  // namespace tarvolin
