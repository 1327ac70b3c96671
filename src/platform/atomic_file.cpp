/*
 * Replaces a file by way of a temporary neighbour, and clears away neighbours that an interrupted
 * replacement left. The two functions share no state, only the temporary's name pattern, so a
 * change to the mkstemp template needs the same change in the cleanup's prefix and suffix tests.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace tarvolin {

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
  auto fail = [&](const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
    return false;
  };
  std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary sits in the target's own folder because rename cannot move a file between
  // filesystems.
  std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail("cannot create a file in " + folder.string(), errno);
  // Keep the permissions of an existing file; a new one gets the usual rw-r--r--.
  struct stat st {};
  ::fchmod(fd, ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close and unlink may overwrite errno before the message is built.
      int err = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      return fail("cannot write " + path, err);
    }
    // write may accept only part of the data, so the loop carries on from there.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The flush must come before the rename, or a crash could leave the new name on incomplete data.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    return fail("cannot write " + path, err);
  }
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    return fail("cannot replace " + path, err);
  }
  return true;
}

int RemoveStaleTemporaries(const std::string& path, int min_age_seconds) {
  const std::filesystem::path target(path);
  std::string folder = target.parent_path().string();
  if (folder.empty()) folder = ".";
  const std::string prefix = "." + target.filename().string() + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const int dir_fd = ::dirfd(dir);
  const time_t now = ::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // For game.ini the prefix is ".game.ini.", so ".game.ini.Ab12Cd" passes the length and prefix
    // tests.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool pattern = true;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
      pattern = pattern && std::isalnum(static_cast<unsigned char>(name[i]));
    }
    struct stat st {};
    if (!pattern || ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
    // A recent temporary may belong to a save still in progress, so the caller's minimum age
    // should exceed the longest save.
    if (now - st.st_mtime < min_age_seconds) continue;
    if (::unlinkat(dir_fd, name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace tarvolin
