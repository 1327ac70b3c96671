// Replacing a file's contents all at once, or not at all.
#pragma once

#include <string>

namespace tarvolin {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On any failure `path` is left as it was and the message says why.
bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error = nullptr);

// Removes the temporary files that WriteFileAtomically leaves beside `path` when the program is
// killed between writing and renaming: ".<name>.XXXXXX" (six letters or digits), regular files
// of this user, at least `min_age_seconds` old. Nothing else is touched. Returns how many went.
int RemoveStaleTemporaries(const std::string& path, int min_age_seconds);

}  // namespace tarvolin
