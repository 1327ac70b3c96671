#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvolin {

BoundedRead ReadBoundedFile(const std::string& path, size_t max_bytes, std::string* contents,
                            std::string* reason) {
  auto say = [&](std::string text) {
    if (reason) *reason = std::move(text);
  };
  // Non-blocking, so that a named pipe or a device without a writer cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    say(err == ENOENT ? "File not found"
                      : std::string("Cannot open the file: ") + std::strerror(err));
    return err == ENOENT ? BoundedRead::kMissing : BoundedRead::kRefused;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    say("Not an ordinary file");
    return BoundedRead::kRefused;
  }
  if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    say("File too large (more than " + std::to_string(max_bytes) + " bytes)");
    return BoundedRead::kRefused;
  }
  // The file may grow while it is read: reading on to one byte past the limit tells.
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size) + 1);
  char chunk[16384];
  while (text.size() <= max_bytes) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      say(std::string("Cannot read the file: ") + std::strerror(err));
      return BoundedRead::kRefused;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (text.size() > max_bytes) {
    say("File too large (more than " + std::to_string(max_bytes) + " bytes)");
    return BoundedRead::kRefused;
  }
  *contents = std::move(text);
  return BoundedRead::kOk;
}

}  // namespace tarvolin
