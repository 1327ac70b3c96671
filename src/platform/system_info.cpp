/*
 * Turns /proc text, process limits and uname into a few plain figures. Parsing is kept apart from
 * reading: the parsers take text, and thin wrappers feed them the files, an unopened one arriving
 * as an empty string. MeasureResourceLevels gathers three percentages that share PercentFree for
 * their scaling.
 */
#include "platform/system_info.h"

#include <sys/resource.h>
#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvolin {
namespace {

std::string ReadText(const char* path) {
  std::ifstream in(path);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The number after "Key:" at the start of a line, in kB as /proc/meminfo gives it.
bool FindKB(const std::string& text, const std::string& key, uint64_t* value) {
  size_t at = 0;
  while (at < text.size()) {
    // A last line without a newline ends at the text's size; at then becomes size + 1 and the loop
    // stops.
    const size_t end = std::min(text.find('\n', at), text.size());
    // Matching only at a line's start keeps "Cached" from finding "SwapCached:", and requiring the
    // colon right after the key rejects longer names that begin with it.
    if (text.compare(at, key.size(), key) == 0 && at + key.size() < end &&
        text[at + key.size()] == ':') {
      std::istringstream line(text.substr(at + key.size() + 1, end - at - key.size() - 1));
      uint64_t v = 0;
      if (line >> v) {
        *value = v;
        return true;
      }
      // A matching key without a number ends the search, and *value keeps what the caller put
      // there.
      return false;
    }
    at = end + 1;
  }
  return false;
}

int FreeDescriptorPercent() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur == 0) {
    return 100;
  }
  std::error_code ec;
  uint64_t open = 0;
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
       it.increment(ec)) {
    ++open;
  }
  if (ec) return 100;
  const uint64_t total = limit.rlim_cur;
  // The soft limit can be lowered below the number already open, so the comparison keeps the
  // unsigned subtraction from wrapping to a huge free count.
  return PercentFree(total > open ? total - open : 0, total);
}

int FreeMappingPercent() {
  uint64_t limit = 0;
  std::istringstream(ReadText("/proc/sys/vm/max_map_count")) >> limit;
  if (limit == 0) return 100;
  const std::string maps = ReadText("/proc/self/maps");
  if (maps.empty()) return 100;
  // The kernel writes one line per mapping, so counting newlines counts mappings.
  const uint64_t used = static_cast<uint64_t>(std::count(maps.begin(), maps.end(), '\n'));
  return PercentFree(limit > used ? limit - used : 0, limit);
}

}  // namespace

MemoryFigures ParseMemInfo(const std::string& text) {
  MemoryFigures m;
  if (!FindKB(text, "MemTotal", &m.totalKB) || m.totalKB == 0) return {};
  // Kernels before 3.14 have no MemAvailable; free plus the page cache is the old estimate.
  if (!FindKB(text, "MemAvailable", &m.availableKB)) {
    uint64_t free = 0, buffers = 0, cached = 0;
    // MemFree is required for the estimate, while a missing Buffers or Cached simply adds 0.
    if (!FindKB(text, "MemFree", &free)) return {};
    FindKB(text, "Buffers", &buffers);
    FindKB(text, "Cached", &cached);
    m.availableKB = free + buffers + cached;
  }
  // The estimate is a sum of separate figures, so it is capped to keep available within total.
  m.availableKB = std::min(m.availableKB, m.totalKB);
  m.known = true;
  return m;
}

MemoryFigures ReadMemoryFigures() { return ParseMemInfo(ReadText("/proc/meminfo")); }

int PercentFree(uint64_t free, uint64_t total) {
  if (total == 0) return 100;
  if (free >= total) return 100;
  // Wide enough that free * 100 cannot overflow for any figure.
  __extension__ const unsigned __int128 percent =
      static_cast<unsigned __int128>(free) * 100 / total;
  // free is below total here, so the result is 0..99; 2 of 3 gives 200 / 3 = 66.
  return static_cast<int>(percent);
}

ResourceLevels MeasureResourceLevels() {
  ResourceLevels levels;
  const MemoryFigures m = ReadMemoryFigures();
  if (m.known) levels.system = PercentFree(m.availableKB, m.totalKB);
  levels.graphics = FreeMappingPercent();
  levels.user = FreeDescriptorPercent();
  return levels;
}

bool ParseCpuInfoHasFpu(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // x86 lists "flags", ARM "Features"; either holds the FPU's name as a word.
    if (line.rfind("flags", 0) != 0 && line.rfind("Features", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream words(line.substr(colon + 1));
    std::string word;
    while (words >> word) {
      if (word == "fpu" || word == "vfp" || word == "fp") return true;
    }
    // The first matching line that has a colon decides; the entries of further processors are not
    // read.
    return false;
  }
  return false;
}

bool HasMathCoprocessor() {
#if defined(__x86_64__) || defined(__aarch64__)
  // Every processor these builds run on has one, whatever /proc says in a sandbox.
  const std::string info = ReadText("/proc/cpuinfo");
  // An empty read counts as yes, but text that was read must still name the unit.
  return info.empty() || ParseCpuInfoHasFpu(info);
#else
  return ParseCpuInfoHasFpu(ReadText("/proc/cpuinfo"));
#endif
}

std::string SystemDescription() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

}  // namespace tarvolin
