// Facts about this machine as Linux reports them: memory, resource levels, processor, system.
#pragma once

#include <cstdint>
#include <string>

namespace tarvolin {

// From /proc/meminfo; `known` is false when the file could not be read or lacks the figures.
struct MemoryFigures {
  uint64_t totalKB = 0;
  uint64_t availableKB = 0;  // what can be given to programs without swapping ("MemAvailable")
  bool known = false;
};
MemoryFigures ParseMemInfo(const std::string& text);
MemoryFigures ReadMemoryFigures();

// Percent free of three resources, each 0..100, read in the order the resource check reads
// them. "system" is the share of the machine's memory still available; "graphics" is the share
// of the process's memory-mapping limit still unused (every picture the game draws lives in
// mapped memory); "user" is the share of the process's open-descriptor limit still unused (the
// display connection, sockets and files all take descriptors). A figure that cannot be read
// counts as 100, so an unreadable system never stops the game with warnings.
struct ResourceLevels {
  int system = 100;
  int graphics = 100;
  int user = 100;
};
ResourceLevels MeasureResourceLevels();

// `free` of `total` as a whole percent, rounded down and limited to 0..100; 100 for no total.
int PercentFree(uint64_t free, uint64_t total);

// Whether the processor has a floating-point unit: the "fpu" flag in /proc/cpuinfo.
bool ParseCpuInfoHasFpu(const std::string& text);
bool HasMathCoprocessor();

// The system's name, release and machine as uname gives them, e.g. "Linux 6.1.0 x86_64".
std::string SystemDescription();

}  // namespace tarvolin
