// Where the program lives: its folder, the folders of its shipped files, and the test switches.
#pragma once

#include <optional>
#include <string>

namespace tarvolin {

// Sets the program folder from "--folder DIR" on the command line, else from the
// environment variable TARVOLIN_FOLDER, else the executable's own folder. Returns it.
std::string InitProgramFolder(int argc, char** argv);

// The program folder as set by InitProgramFolder or SetProgramFolder, without a trailing '/'.
// Before either is called it is the current directory.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The folders searched for shipped files (default sounds, card phrases, help) after the
// program folder: the folder they were built into, then the one they were installed into.
const std::string& BuiltDataFolder();
const std::string& InstalledDataFolder();

// Finds a file the program ships by its bare name: in the program folder first, then the
// built and installed data folders; a name is matched exactly first, then without regard to
// letter case. Nothing when it is in none of them.
std::optional<std::string> FindShippedFile(const std::string& name);

// Finds `name` in `folder`, exactly or without regard to letter case.
std::optional<std::string> FindInFolder(const std::string& folder, const std::string& name);

// True when the environment variable TARVOLIN_INSTANT is set to a non-empty value other
// than "0": every wait of the game returns at once. For automated tests only.
bool InstantWaits();

}  // namespace tarvolin
