// The speaker's tune library: 82 numbered music strings, their list entries, and TuneString.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"

namespace tarvolin {

// Tunes are numbered 1 to 82; number 0 is the Random Tune, drawn anew at every play.
inline constexpr int kTuneCount = 82;

// The 83 list entries in order, "0    Random Tune" to "82   Whistle": the number left-aligned
// in a five-character field, then the name.
const std::vector<std::string>& TuneEntries();

// The music string of tune n (1..82); "" for 0 and for any other number.
const std::string& TuneMusic(int n);

// The text that LoadTune fills and the callers pass to PlayMusicString; "" at first.
std::string& TuneString();

// For 0, first draws a tune from 1 to 82 (uniformly, from `uniform`, or from a generator seeded
// by the clock when none is given) and stores it in `number`. Then, for 1 to 82, TuneString
// becomes that tune's string; any other number leaves TuneString as it was.
void LoadTune(int16_t& number, const RandomSource& uniform = {});

// The tune number of an entry or a stored value: the text before the first blank (the whole
// text when it has none), read as a whole number with an optional sign. Nothing when it is no
// number. A number beyond 16 bits comes back as 32767 or -32768, a tune that does not exist.
std::optional<int16_t> TuneEntryNumber(const std::string& entry);

}  // namespace tarvolin
