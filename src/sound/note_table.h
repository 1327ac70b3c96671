// The speaker's note table: note names ("4C#", "3B-") and their frequencies in whole hertz.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvolin {

struct NoteRow {
  std::string Name;  // octave digit, letter, optional "#" (sharp) or "-" (flat)
  int16_t Freq = 0;
};

inline constexpr int kNoteRows = 101;
using NoteTableRows = std::array<NoteRow, kNoteRows>;

// Fills the table: "1A" (55 Hz) at row 0 up to "7G#" at row 100, 17 names an octave (C, C#,
// D-, D, D#, E-, E, F, F#, G-, G, G#, A-, A, A#, B-, B), equal temperament on A = 440 Hz, each
// rounded to a whole hertz, with "7C" at 2094. Building again changes nothing.
void BuildNoteTable();

// The table; built on first use if BuildNoteTable has not run yet.
const NoteTableRows& NoteTable();

// The frequency of the first row named `name` (ignoring case), or 0 when no row has that name.
int16_t NoteFrequency(std::string_view name);

}  // namespace tarvolin
