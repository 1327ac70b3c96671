/*
 * Computes the speaker's note frequencies once, on first use, and answers lookups by name with a
 * linear search through the finished rows.
 */
#include "sound/note_table.h"

#include <cctype>
#include <cmath>
#include <mutex>

namespace tarvolin {
namespace {

struct Name {
  const char* text;
  int semitone;  // above C of the same octave
};

constexpr Name kOctaveNames[] = {{"C", 0},  {"C#", 1}, {"D-", 1},  {"D", 2},   {"D#", 3}, {"E-", 3},
                                 {"E", 4},  {"F", 5},  {"F#", 6},  {"G-", 6},  {"G", 7},  {"G#", 8},
                                 {"A-", 8}, {"A", 9},  {"A#", 10}, {"B-", 10}, {"B", 11}};

NoteTableRows& Rows() {
  static NoteTableRows rows;
  return rows;
}

std::once_flag built;

// Must write exactly kNoteRows rows, as `i` is not checked: 4 names in octave 1, 17 in each of
// octaves 2 to 6 and 12 in octave 7 make 101.
void Fill() {
  NoteTableRows& rows = Rows();
  int i = 0;
  for (int octave = 1; octave <= 7; ++octave) {
    for (const Name& n : kOctaveNames) {
      // Octave 1 starts at A; octave 7 stops after G#.
      if (octave == 1 && n.semitone < 9) continue;
      // G# and A- share semitone 8, so the number alone cannot end the table between them.
      if (octave == 7 && (n.semitone > 8 || std::string_view(n.text) == "A-")) break;
      // Counts from 4A: 4C is nine semitones lower, 261.63 Hz, stored as 262.
      const double hz = 440.0 * std::pow(2.0, (octave - 4) + (n.semitone - 9) / 12.0);
      rows[i].Name = std::to_string(octave) + n.text;
      rows[i].Freq = static_cast<int16_t>(std::lround(hz));
      ++i;
    }
  }
  // The scale's 7C comes out at 2093; the speaker's table has always had 2094 there.
  for (NoteRow& r : rows)
    if (r.Name == "7C") r.Freq = 2094;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

// call_once makes simultaneous first callers wait until the rows are complete.
void BuildNoteTable() { std::call_once(built, Fill); }

const NoteTableRows& NoteTable() {
  BuildNoteTable();
  return Rows();
}

int16_t NoteFrequency(std::string_view name) {
  for (const NoteRow& r : NoteTable())
    if (SameIgnoringCase(r.Name, name)) return r.Freq;
  return 0;
}

}  // namespace tarvolin
