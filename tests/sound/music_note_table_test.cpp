/*
 * Pins the table of named notes down by position, order and name. Rows come from NoteTable and
 * named lookups from NoteFrequency, both in whole hertz. A name without a row yields 0 instead of
 * an error.
 */
#include <gtest/gtest.h>

#include <set>

#include "sound/note_table.h"

namespace tarvolin {
namespace {

TEST(NoteTable, RowsAreOrderedNamedAndTunedAsTheSpeakerExpects) {
  BuildNoteTable();
  const auto& t = NoteTable();
  struct Row {
    int index;
    const char* name;
    int freq;
  };
  // Octave 1 has 4 rows and a full octave 17, for twelve pitches with five second names, so 4C
  // stands at 4 + 2 * 17 = 38 and 7C at 4 + 5 * 17 = 89.
  const Row rows[] = {{0, "1A", 55},   {1, "1A#", 58},   {2, "1B-", 58},   {3, "1B", 62},
                      {4, "2C", 65},   {5, "2C#", 69},   {6, "2D-", 69},   {38, "4C", 262},
                      {51, "4A", 440}, {89, "7C", 2094}, {99, "7G", 3136}, {100, "7G#", 3322}};
  for (const Row& r : rows) {
    EXPECT_EQ(t[r.index].Name, r.name) << r.index;
    EXPECT_EQ(t[r.index].Freq, r.freq) << r.name;
  }
  EXPECT_EQ(NoteFrequency("3A"), 220);
  EXPECT_EQ(NoteFrequency("5A"), 880);
  EXPECT_EQ(NoteFrequency("6A"), 1760);
  EXPECT_EQ(NoteFrequency("6C"), 1047);
  EXPECT_EQ(NoteFrequency("7D"), 2349);
}

TEST(NoteTable, PitchRisesAndBothNamesOfAPitchAgree) {
  const auto& t = NoteTable();
  // Equal neighbours are allowed because a sharp and its flat are separate rows, as 1A# and 1B- at
  // 58.
  for (int i = 1; i < kNoteRows; ++i) EXPECT_GE(t[i].Freq, t[i - 1].Freq) << t[i].Name;
  std::set<std::string> names;
  for (const auto& r : t) names.insert(r.Name);
  EXPECT_EQ(names.size(), 101u) << "every name once";
  for (const char* pair : {"C#D-", "D#E-", "F#G-", "G#A-", "A#B-"}) {
    const std::string p = pair;
    for (int oct = 2; oct <= 6; ++oct) {
      const std::string o = std::to_string(oct);
      EXPECT_EQ(NoteFrequency(o + p.substr(0, 2)), NoteFrequency(o + p.substr(2, 2))) << o << p;
    }
  }
}

TEST(NoteTable, LookupIgnoresCaseAndMissingNamesGiveZero) {
  EXPECT_EQ(NoteFrequency("4c#"), 277);
  EXPECT_EQ(NoteFrequency("4b-"), 466);
  for (const char* missing :
       {"1C", "1G#", "7A", "7B", "4E#", "4B#", "4C-", "4F-", "0C", "8C", "-1C", ""})
    EXPECT_EQ(NoteFrequency(missing), 0) << missing;
}

}  // namespace
}  // namespace tarvolin
