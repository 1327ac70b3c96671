// The settings-file primitives: sectioned "key=value" text, matched without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvolin {

// The value of `key` in `section` of `file`, at most 255 characters; "" when the file, the
// section or the key is missing. Blanks around the value and one pair of enclosing double
// quotes are removed.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file);

// -999 when the key is missing; otherwise the integer at the start of the value (0 when the
// value does not start with one), limited to the 16-bit range.
int16_t ReadIniInt(const std::string& section, const std::string& key, const std::string& file);

// The names of all keys of `section` in file order.
std::vector<std::string> ReadIniKeys(const std::string& section, const std::string& file);

// The largest settings file that is read; a larger one is treated as unreadable.
inline constexpr size_t kMaxIniFileBytes = 1 << 20;

// How this run may use a settings file, decided once at start-up.
enum class IniFileState {
  kMissing,     // not there yet: the first write creates it
  kReadWrite,   // read and written as usual
  kReadOnly,    // read, but the player cannot write it: nothing is written to it this run
  kUnreadable,  // there, but it cannot be read (or is far too large): defaults, nothing written
};

// Examines `file` at the start of a run. A read-only or unreadable file is held for the rest of
// the run: every write leaves it untouched (and reports failure), so that the keys the player
// had are never replaced by defaults. `reason` says what was found.
IniFileState OpenIniFileForRun(const std::string& file, std::string* reason = nullptr);

// Whether writes to `file` are held back for this run; and the release of that hold.
bool IniFileHeld(const std::string& file);
void ReleaseIniFile(const std::string& file);

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};

// Sets several values with one replacement of the file, in the order given, so that a crash
// can never leave some of them new and some old. An entry whose name or value holds a control
// character (a line break would turn into lines of its own) is left out, and the result is false.
bool WriteIniStrings(const std::vector<IniEntry>& entries, const std::string& file);

// Sets the value, creating the file, the section or the key as needed. Every other line of the
// file is kept as it was. The file is replaced atomically (a temporary file, then a rename), so
// a crash or a full disk never leaves it half written. Returns false when it could not be written,
// and, writing nothing, for a name or value holding a control character.
bool WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file);

}  // namespace tarvolin
