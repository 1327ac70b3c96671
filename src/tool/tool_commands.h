// The sub-commands of tarvolin-tool; each file of this folder registers its own.
#pragma once

#include <string>
#include <vector>

namespace tarvolin::tool {

// A sub-command gets the arguments after its name and returns the process exit code.
using CommandFn = int (*)(const std::vector<std::string>& args);

struct CommandRegistration {
  CommandRegistration(const char* name, const char* usage, CommandFn fn);
};

}  // namespace tarvolin::tool
