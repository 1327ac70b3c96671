// What the fuzz targets share: a check that stops the run, a private scratch folder, and a
// silent host for rounds of the machine.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "core/quiet_host.h"

namespace tarvolin::fuzz {

inline void Require(bool ok) {
  if (!ok) __builtin_trap();
}

// A folder of this process's own, made once, for the files a target writes: in memory where
// there is such a folder, since every write is flushed to disk.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string t = access("/dev/shm", W_OK) == 0 ? "/dev/shm/tarvolin-fuzz-XXXXXX"
                                                  : "/tmp/tarvolin-fuzz-XXXXXX";
    Require(mkdtemp(t.data()) != nullptr);
    return t;
  }();
  return folder;
}

using tarvolin::QuietHost;

}  // namespace tarvolin::fuzz
