/*
 * Carries a signal from its handler to the event loop through a pipe, so that the callback runs as
 * ordinary code. The handler can reach only file-wide state, so write_fd serves one live object at
 * a time. The constructor sets it before installing the handlers, and the destructor undoes this
 * in reverse.
 */
#include "app/shutdown_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "effects/wipe_delay.h"

namespace tarvolin {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the handler; -1 while no object lives.
volatile sig_atomic_t write_fd = -1;

extern "C" void OnShutdownSignal(int signal) {
  // The handler may interrupt code about to read errno, and write can change it.
  const int saved = errno;
  SetWipesHurried(true);
  if (write_fd >= 0) {
    const char number = static_cast<char>(signal);
    // The pipe is non-blocking: when it is full, an end is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(write_fd, &number, 1);
  }
  errno = saved;
}

}  // namespace

struct ShutdownSignals::Impl {
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  struct sigaction previous[3]{};
  std::function<void(int)> on_signal;
};

ShutdownSignals::ShutdownSignals(std::function<void(int)> on_signal)
    : impl_(std::make_unique<Impl>()) {
  impl_->on_signal = std::move(on_signal);
  if (::pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  write_fd = impl_->fds[1];
  impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [this] {
    char numbers[16];
    // One read takes up to 16 waiting numbers but reports only the first: 15 followed by 2 gives
    // one call with 15.
    const ssize_t n = ::read(impl_->fds[0], numbers, sizeof numbers);
    if (n <= 0) return;
    if (impl_->on_signal) impl_->on_signal(numbers[0]);
  });
  struct sigaction action {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &impl_->previous[i]);
}

ShutdownSignals::~ShutdownSignals() {
  if (impl_->fds[0] < 0) return;
  // The old handlers return first, so that no late signal writes to a closed descriptor.
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &impl_->previous[i], nullptr);
  write_fd = -1;
  impl_->notifier.reset();
  ::close(impl_->fds[0]);
  ::close(impl_->fds[1]);
}

bool ShutdownSignals::active() const { return impl_->notifier != nullptr; }

}  // namespace tarvolin
