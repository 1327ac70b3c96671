#include "platform/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/midi_file.h"
#include "platform/wave_file.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::TempFolder;
using test::WriteWholeFile;

// Every reader of a file the player names (a game, a sound, a MIDI file) meets pipes, devices
// and huge files without hanging or filling memory.
TEST(BoundedFile, OnlySmallOrdinaryFilesAreRead) {
  TempFolder dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  WriteWholeFile(dir.file("small"), "12345");
  WriteWholeFile(dir.file("big"), std::string(5000, 'x'));
  struct Case {
    std::string path;
    BoundedRead result;
    const char* reason;
  };
  const Case cases[] = {
      {dir.file("small"), BoundedRead::kOk, ""},
      {dir.file("missing"), BoundedRead::kMissing, "File not found"},
      {fifo, BoundedRead::kRefused, "Not an ordinary file"},
      {"/dev/zero", BoundedRead::kRefused, "Not an ordinary file"},
      {dir.path().string(), BoundedRead::kRefused, "Not an ordinary file"},
      {dir.file("big"), BoundedRead::kRefused, "File too large (more than 4096 bytes)"},
  };
  for (const Case& c : cases) {
    std::string text = "untouched", reason;
    EXPECT_EQ(ReadBoundedFile(c.path, 4096, &text, &reason), c.result) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    EXPECT_EQ(text, c.result == BoundedRead::kOk ? "12345" : "untouched") << c.path;
  }
  // The sound readers refuse the pipe and the device at once.
  WaveData wave;
  std::string bytes, error;
  EXPECT_FALSE(LoadWaveFile(fifo, &wave, &error));
  EXPECT_FALSE(LoadWaveFile("/dev/zero", &wave, &error));
  EXPECT_FALSE(ReadMidiFile(fifo, &bytes));
  EXPECT_FALSE(ReadMidiFile("/dev/zero", &bytes));
}

}  // namespace
}  // namespace tarvolin
