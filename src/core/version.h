// The program's version; the build sets it from the project's VERSION.
#pragma once

namespace tarvolin {

inline constexpr const char* kVersion = TARVOLIN_VERSION;

}  // namespace tarvolin
