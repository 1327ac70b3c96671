// tarvolin-tool: the game's command-line companion.
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "tool/tool_commands.h"

namespace tarvolin::tool {
namespace {

struct Command {
  std::string usage;
  CommandFn fn;
};

// The table is a local static because registrations run during static initialization, in no fixed
// order between source files; the first call constructs it, whichever file that comes from.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

void PrintUsage(FILE* to) {
  std::fprintf(to, "usage: tarvolin-tool COMMAND [ARGS]\n\ncommands:\n");
  for (const auto& [name, cmd] : Commands()) std::fprintf(to, "  %s\n", cmd.usage.c_str());
}

}  // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn fn) {
  // Registering a name again replaces the earlier entry.
  Commands()[name] = Command{usage, fn};
}

}  // namespace tarvolin::tool

int main(int argc, char** argv) {
  using namespace tarvolin::tool;
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    // Asked-for help goes to stdout with code 0; a call without a command gets the same text on
    // stderr and code 2.
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  auto it = Commands().find(argv[1]);
  if (it == Commands().end()) {
    std::fprintf(stderr, "tarvolin-tool: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
  }
  // Commands may report failure by throwing; it ends here as exit code 1.
  try {
    return it->second.fn(std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvolin-tool: %s\n", e.what());
    return 1;
  }
}
