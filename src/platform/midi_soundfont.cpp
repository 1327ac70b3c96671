/*
 * Picks a SoundFont path by trying the environment override, then the preferred names in both
 * folders, and last any file with the right extension. File system errors go into an error code
 * and count as not found, so nothing is thrown for a missing folder.
 */
#include "platform/midi_soundfont.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace tarvolin {

std::string FindSoundFont() {
  std::error_code ec;
  if (const char* env = std::getenv("TARVOLIN_SOUNDFONT"); env != nullptr && *env != '\0') {
    if (fs::is_regular_file(env, ec)) return env;
  }
  const char* folders[] = {"/usr/share/sounds/sf2", "/usr/share/soundfonts"};
  const char* preferred[] = {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"};
  for (const char* folder : folders) {
    for (const char* name : preferred) {
      const fs::path p = fs::path(folder) / name;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  for (const char* folder : folders) {
    std::vector<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string ext = it->path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
      if (ext == ".sf2" && it->is_regular_file(ec)) found.push_back(it->path().string());
    }
    // Directory order is unspecified; taking the smallest path gives the same choice on every run
    // with the same files.
    if (!found.empty()) return *std::min_element(found.begin(), found.end());
  }
  return "";
}

}  // namespace tarvolin
