// The settings-file primitives: sectioned "key=value" text, matched without regard to case.
#pragma once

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

// Sets the value, creating the file, the section or the key as needed. Every other line of the
// file is kept as it was. The file is replaced atomically (a temporary file, then a rename), so
// a crash or a full disk never leaves it half written. Returns false when it could not be written.
bool WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file);

}  // namespace tarvolin
