// One copy at a time: a second start brings the running copy's window forward and ends.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace tarvolin {

// The user's private folder for the lock and the socket: $XDG_RUNTIME_DIR when it is a folder of
// this user's, else <tmp>/tarvolin-<uid>, created for this user alone, else (when someone else
// has taken that name) <home>/.cache/tarvolin-run. "" when none can be had. Every copy of the
// same user goes through the same choices, so all of them meet in the same folder.
std::string InstanceFolder();
std::string InstanceFolderFor(const char* runtime_dir, const std::string& tmp, const char* home);

// The running copy holds a lock file in the folder for as long as it lives, and listens on a
// Unix socket beside it (both readable by this user only). A later copy that finds the lock taken
// sends "RAISE" over the socket and ends; the running copy checks that the caller is the same
// user and calls its "raise my window" callback from its event loop.
class SingleInstance {
 public:
  explicit SingleInstance(std::string folder = InstanceFolder());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this copy must end now, before it reads or writes anything: another copy is
  // running and has been asked to come forward, or it runs but cannot be reached, or the lock
  // cannot be taken safely (no private folder). In the last two cases EndMessage() says why.
  // False when this is the first copy (it now holds the lock and listens).
  bool ActivateRunningCopy();
  const std::string& EndMessage() const;

  // Called in the first copy, on its event loop, each time a later copy starts.
  void SetOnActivate(std::function<void()> onActivate);

  // Whether this copy holds the lock and listens.
  bool IsFirst() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Brings `window` to the front, restored when it was minimised, with the focus.
void RaiseWindow(QWidget& window);

}  // namespace tarvolin
