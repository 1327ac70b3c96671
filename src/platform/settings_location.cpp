/*
 * Chooses where settings go: the program folder if it can be written, else a folder under the
 * user's configuration directory. SettingsFolder gathers the real paths and environment, while
 * SettingsFolderFor decides from its arguments alone.
 */
#include "platform/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/program_folder.h"

namespace fs = std::filesystem;

namespace tarvolin {
bool IsWritableFolder(const std::string& folder) {
  std::error_code ec;
  // Creating a file in a folder takes both write and search permission on it.
  return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string SettingsFolderFor(const std::string& programFolder, bool programFolderWritable,
                              const char* xdgConfigHome, const char* home) {
  if (programFolderWritable) return programFolder;
  std::string base;
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
    base = xdgConfigHome;
  else if (home != nullptr && home[0] == '/')
    base = std::string(home) + "/.config";
  // With "conf" and "/home/u" as the two values, base is "/home/u/.config"; with neither absolute,
  // the program folder is returned although it is not writable.
  if (base.empty()) return programFolder;
  const std::string folder = base + "/tarvolin";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

std::string SettingsFolder() {
  return SettingsFolderFor(ProgramFolder(), IsWritableFolder(ProgramFolder()),
                           std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace tarvolin
