/*
 * Holds the program folder in one static string and searches it and the two data folders for
 * shipped files. InitProgramFolder should run early, since until then lookups use the current
 * directory as it was at the first call. There is no lock around the string, so it must not be
 * changed while another thread reads it.
 */
#include "platform/program_folder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tarvolin {
namespace {

std::string& Folder() {
  static std::string folder = [] {
    std::error_code ec;
    return fs::current_path(ec).string();
  }();
  return folder;
}

// The size test keeps the root folder "/" from becoming an empty string.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string ExecutableFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // A successful call clears ec, so the next test sees the outcome of the last attempt; without
  // argv0 the symlink's error remains and the current directory is used.
  if (ec && argv0 != nullptr) exe = fs::absolute(argv0, ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

}  // namespace

std::string InitProgramFolder(int argc, char** argv) {
  // The bound leaves a value after the option: "--folder" as the last argument is passed over and
  // the next source decides.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--folder") == 0) {
      SetProgramFolder(argv[i + 1]);
      return Folder();
    }
  }
  if (const char* env = std::getenv("TARVOLIN_FOLDER"); env != nullptr && *env != '\0') {
    SetProgramFolder(env);
    return Folder();
  }
  SetProgramFolder(ExecutableFolder(argc > 0 ? argv[0] : nullptr));
  return Folder();
}

const std::string& ProgramFolder() { return Folder(); }

void SetProgramFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  // Made absolute, the folder no longer depends on later changes of the current directory. For
  // example "/opt/a/../b/" normalises to "/opt/b/" and is stored as "/opt/b".
  Folder() = WithoutTrailingSlash(ec ? folder : p.lexically_normal().string());
}

const std::string& BuiltDataFolder() {
  static const std::string folder = TARVOLIN_DATA_BUILD_DIR;
  return folder;
}

const std::string& InstalledDataFolder() {
  // An installed program finds its files beside its own prefix (bin/../share/tarvolin), so an
  // install into another prefix than the configured one works too.
  static const std::string folder = [] {
    std::error_code ec;
    const fs::path beside =
        fs::path(ExecutableFolder(nullptr)).parent_path() / "share" / "tarvolin";
    if (fs::is_directory(beside, ec)) return beside.string();
    return std::string(TARVOLIN_DATA_INSTALL_DIR);
  }();
  return folder;
}

std::optional<std::string> FindInFolder(const std::string& folder, const std::string& name) {
  // A name with a slash is refused, so the search cannot leave the folder.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::error_code ec;
  fs::path exact = fs::path(folder) / name;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = lower(name);
  // Reached only without an exact match. If several names differ just in case, the first one the
  // directory lists wins.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec)) {
      return it->path().string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindShippedFile(const std::string& name) {
  // The order matters: a file in the program folder hides a shipped one of the same name.
  for (const std::string* folder : {&ProgramFolder(), &BuiltDataFolder(), &InstalledDataFolder()}) {
    if (auto found = FindInFolder(*folder, name)) return found;
  }
  return std::nullopt;
}

bool InstantWaits() {
  const char* env = std::getenv("TARVOLIN_INSTANT");
  return env != nullptr && *env != '\0' && std::strcmp(env, "0") != 0;
}

}  // namespace tarvolin
