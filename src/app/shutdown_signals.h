// The ends that come from outside the window: SIGTERM, SIGHUP and SIGINT (a kill, a closed
// terminal, a logout or shutdown) reach the event loop, where the program ends as after Exit.
#pragma once

#include <functional>
#include <memory>

namespace tarvolin {

// While an object lives, the three signals are caught. The handler does only what is safe in a
// signal handler: it lets a running card effect complete at once and writes the signal's number
// to a pipe; the event loop reads the pipe and calls `on_signal` with that number. A second
// signal of the same kind while the first is handled is folded into it.
class ShutdownSignals {
 public:
  explicit ShutdownSignals(std::function<void(int signal)> on_signal);
  ~ShutdownSignals();
  ShutdownSignals(const ShutdownSignals&) = delete;
  ShutdownSignals& operator=(const ShutdownSignals&) = delete;

  // Whether the handlers are in place (false when the pipe could not be made).
  bool active() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarvolin
