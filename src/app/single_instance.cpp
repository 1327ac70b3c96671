#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

namespace tarvolin {
namespace {

constexpr char kRequest[] = "RAISE\n";

// A folder that belongs to this user and that nobody else can enter or write into.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == getuid() && (st.st_mode & 0077) == 0;
}

bool FillAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof *addr);
  addr->sun_family = AF_UNIX;
  if (path.size() >= sizeof addr->sun_path) return false;
  std::memcpy(addr->sun_path, path.c_str(), path.size());
  return true;
}

}  // namespace

// One copy per user and display: a copy on another display could not be brought forward here.
static std::string InstanceName() {
  std::string display;
  for (const char* var : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (const char* v = std::getenv(var); v != nullptr && *v != '\0') {
      display = v;
      break;
    }
  }
  std::string name = "tarvolin-" + std::to_string(getuid());
  if (!display.empty()) name += "-";
  for (char c : display) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

std::string InstanceFolderFor(const char* runtime_dir, const std::string& tmp, const char* home) {
  if (runtime_dir != nullptr && *runtime_dir == '/' && IsPrivateFolder(runtime_dir))
    return runtime_dir;
  const std::string own = tmp + "/tarvolin-" + std::to_string(getuid());
  if (mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) {
    // Someone else may have made the name first; only a folder of our own, closed to others, will
    // do.
    if (IsPrivateFolder(own)) return own;
  }
  // The name in the shared folder is taken: a folder in the user's home cannot be.
  if (home != nullptr && *home == '/') {
    const std::string cache = std::string(home) + "/.cache";
    mkdir(cache.c_str(), 0700);
    const std::string run = cache + "/tarvolin-run";
    if (mkdir(run.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (IsPrivateFolder(run)) return run;
  }
  return {};
}

std::string InstanceFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return InstanceFolderFor(std::getenv("XDG_RUNTIME_DIR"),
                           tmp != nullptr && *tmp == '/' ? tmp : "/tmp", std::getenv("HOME"));
}

struct SingleInstance::Impl {
  std::string folder;
  std::string socketPath;
  std::string endMessage;
  int folderFd = -1;  // for a socket path too long for an address
  int lockFd = -1;
  int listenFd = -1;
  std::unique_ptr<QSocketNotifier> listenNotifier;
  std::map<int, std::unique_ptr<QSocketNotifier>> clients;
  std::function<void()> onActivate;

  ~Impl() {
    for (auto& [fd, notifier] : clients) {
      notifier.reset();
      close(fd);
    }
    listenNotifier.reset();
    if (listenFd >= 0) {
      close(listenFd);
      unlink(socketPath.c_str());
    }
    if (lockFd >= 0) close(lockFd);  // releases the lock
    if (folderFd >= 0) close(folderFd);
  }

  // The path to bind and connect to. A socket address holds at most 107 characters; a longer
  // path is reached through this process's descriptor of the folder, a short path of its own
  // that leads to the same socket.
  std::string AddressPath() {
    if (socketPath.size() < sizeof(sockaddr_un::sun_path)) return socketPath;
    if (folderFd < 0) folderFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return socketPath;
    return "/proc/self/fd/" + std::to_string(folderFd) + "/" +
           socketPath.substr(socketPath.find_last_of('/') + 1);
  }

  bool Listen() {
    sockaddr_un addr{};
    if (!FillAddress(AddressPath(), &addr)) return false;
    // The lock is ours, so a socket file left here belongs to a copy that has gone.
    unlink(socketPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const mode_t old = umask(0177);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    umask(old);
    if (!bound || listen(fd, 4) != 0) {
      close(fd);
      return false;
    }
    listenFd = fd;
    listenNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listenNotifier.get(), &QSocketNotifier::activated, [this] { Accept(); });
    return true;
  }

  void Accept() {
    for (;;) {
      const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) return;
      ucred peer{};
      socklen_t len = sizeof peer;
      if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 || peer.uid != getuid()) {
        close(fd);
        continue;
      }
      auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, fd] { Read(fd); });
      clients[fd] = std::move(notifier);
    }
  }

  void Read(int fd) {
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    const bool raise = n >= static_cast<ssize_t>(sizeof kRequest - 1) &&
                       std::memcmp(buffer, kRequest, sizeof kRequest - 1) == 0;
    // The notifier goes before its descriptor closes, and before the callback can re-enter.
    clients.erase(fd);
    close(fd);
    if (raise && onActivate) onActivate();
  }

  // Asks the copy that holds the lock to come forward; false when it does not listen.
  bool SendRaise() {
    sockaddr_un addr{};
    if (!FillAddress(AddressPath(), &addr)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A copy that has only just taken the lock may not be listening yet: try for a moment.
    bool sent = false;
    for (int attempt = 0; attempt < 20 && !sent; ++attempt) {
      if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        sent =
            write(fd, kRequest, sizeof kRequest - 1) == static_cast<ssize_t>(sizeof kRequest - 1);
        break;
      }
      if (errno != ENOENT && errno != ECONNREFUSED) break;
      usleep(50'000);
    }
    close(fd);
    return sent;
  }
};

SingleInstance::SingleInstance(std::string folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(folder);
  if (!impl_->folder.empty()) impl_->socketPath = impl_->folder + "/" + InstanceName() + ".sock";
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::ActivateRunningCopy() {
  Impl& d = *impl_;
  if (d.lockFd >= 0) return false;
  const std::string unsafe =
      "Tarvolin cannot make sure that only one copy runs: no private folder for its lock could "
      "be used";
  if (d.folder.empty()) {
    d.endMessage = unsafe + ". Set XDG_RUNTIME_DIR to a folder that only you can use.";
    return true;
  }
  const std::string lockPath = d.folder + "/" + InstanceName() + ".lock";
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    d.endMessage = unsafe + " (" + lockPath + ": " + std::strerror(errno) + ").";
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    d.lockFd = fd;
    // A copy that holds the lock but cannot listen still keeps later copies out; they say so.
    d.Listen();
    return false;
  }
  const int error = errno;
  close(fd);
  if (error != EWOULDBLOCK) {
    d.endMessage = unsafe + " (" + lockPath + ": " + std::strerror(error) + ").";
    return true;
  }
  // Another copy holds the lock. The caption trick that kept a window from finding itself is not
  // needed: the socket reaches only the copy that listens.
  if (!d.SendRaise()) {
    d.endMessage =
        "Tarvolin is already running, but its window could not be brought forward. Switch to "
        "it, or end it before starting the game again.";
  }
  return true;
}

const std::string& SingleInstance::EndMessage() const { return impl_->endMessage; }

void SingleInstance::SetOnActivate(std::function<void()> onActivate) {
  impl_->onActivate = std::move(onActivate);
}

bool SingleInstance::IsFirst() const { return impl_->lockFd >= 0; }

void RaiseWindow(QWidget& window) {
  if (window.isMinimized())
    window.showNormal();
  else
    window.show();
  window.raise();
  window.activateWindow();
  window.setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace tarvolin
