// Where the settings file lives: the program folder, or the user's own folder when that is
// read-only.
#pragma once

#include <string>

namespace tarvolin {

// The program folder when this user may write into it; otherwise $XDG_CONFIG_HOME/tarvolin, or
// ~/.config/tarvolin without that variable (created when missing). Falls back to the program
// folder when no home is known, so the game still starts and merely cannot keep its settings.
std::string SettingsFolder();

// The same choice for a program folder whose writability is known, and a given environment.
std::string SettingsFolderFor(const std::string& programFolder, bool programFolderWritable,
                              const char* xdgConfigHome, const char* home);

// Whether `folder` is a folder this user may create files in.
bool IsWritableFolder(const std::string& folder);

}  // namespace tarvolin
