// Reading a small file whole, refusing anything that is not one: a folder, a device, a pipe, or a
// file larger than the caller's limit. Nothing that is opened can block or exhaust memory.
#pragma once

#include <cstddef>
#include <string>

namespace tarvolin {

enum class BoundedRead {
  kOk,       // `contents` holds the whole file
  kMissing,  // no such file
  kRefused,  // it exists but cannot be read, is no regular file, or is too large
};

// Reads at most `max_bytes`; `reason` (when not null) says why a file was missing or refused.
BoundedRead ReadBoundedFile(const std::string& path, size_t max_bytes, std::string* contents,
                            std::string* reason = nullptr);

}  // namespace tarvolin
