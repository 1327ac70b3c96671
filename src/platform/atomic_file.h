// Replacing a file's contents all at once, or not at all.
#pragma once

#include <string>

namespace tarvolin {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On any failure `path` is left as it was and the message says why.
bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error = nullptr);

}  // namespace tarvolin
