/*
 * Exercises the one-copy-per-user rule with real lock files and Unix sockets in temporary folders,
 * where several SingleInstance objects in one process stand for separate copies.
 * ActivateRunningCopy returns false to the object that becomes the first copy and true to one that
 * has to end, whether it reached the first copy or could not take the lock; EndMessage tells those
 * cases apart. All copies share the test's thread, so a raise request is counted only after
 * ProcessUntil has run the event loop. The later tests cover how the folder for the lock and
 * socket is chosen and how a window is raised.
 */
#include "app/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

// Runs the event loop until `done` or two seconds have passed.
template <typename F>
bool ProcessUntil(F done) {
  QElapsedTimer timer;
  timer.start();
  // processEvents returns once nothing is pending, so this loop polls; the 20 ms limit keeps a
  // busy queue from holding up the next look at the clock.
  while (!done() && timer.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Asked once more, so a condition that came true in the last pass still counts after the time is
  // up.
  return done();
}

TEST(SingleInstanceTest, SecondCopyRaisesTheFirstAndEnds) {
  test::TestApp();
  test::TempFolder folder;
  int raised = 0;
  // Held by pointer so that the first copy can be destroyed while the second and third still
  // exist.
  auto first = std::make_unique<SingleInstance>(folder.path().string());
  first->SetOnActivate([&] { ++raised; });
  EXPECT_FALSE(first->ActivateRunningCopy());
  EXPECT_TRUE(first->IsFirst());

  SingleInstance second(folder.path().string());
  EXPECT_TRUE(second.ActivateRunningCopy());
  EXPECT_FALSE(second.IsFirst());
  EXPECT_TRUE(ProcessUntil([&] { return raised == 1; }));

  SingleInstance third(folder.path().string());
  EXPECT_TRUE(third.ActivateRunningCopy());
  EXPECT_TRUE(ProcessUntil([&] { return raised == 2; }));

  // Once the first copy has gone, the next start is a first copy again, whatever it left behind.
  first.reset();
  // The second and third objects are still alive here, so this also shows that a refused copy
  // keeps no hold on the lock.
  SingleInstance fourth(folder.path().string());
  EXPECT_FALSE(fourth.ActivateRunningCopy());
  EXPECT_TRUE(fourth.IsFirst());
  EXPECT_EQ(raised, 2);

  // The socket and the lock are for this user only.
  for (const char* suffix : {".sock", ".lock"}) {
    struct stat st {};
    const std::string path = folder.file("tarvolin-" + std::to_string(getuid()) + suffix);
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    // 0077 covers the group and other bits: mode 0600 leaves 0, while 0644 would leave 0044.
    EXPECT_EQ(st.st_mode & 0077, 0u) << path;
  }
}

TEST(SingleInstanceTest, OnlyTheRaiseRequestRaises) {
  test::TestApp();
  test::TempFolder folder;
  int raised = 0;
  SingleInstance first(folder.path().string());
  first.SetOnActivate([&] { ++raised; });
  ASSERT_FALSE(first.ActivateRunningCopy());

  const std::string path = folder.file("tarvolin-" + std::to_string(getuid()) + ".sock");
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strcpy(addr.sun_path, path.c_str());
  // The kernel completes the connection from the listen queue, so connecting and writing succeed
  // before the first copy has processed any event.
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(write(fd, "HELLO\n", 6), 6);
  // The first copy closes the connection once it has read the request.
  ASSERT_EQ(fcntl(fd, F_SETFL, O_NONBLOCK), 0);
  EXPECT_TRUE(ProcessUntil([&] {
    char c;
    // Zero means end of stream; while the connection is open and silent, read gives -1 and the
    // polling goes on. A blocking read would stop the very thread that has to serve the request.
    return read(fd, &c, 1) == 0;
  }));
  close(fd);
  EXPECT_EQ(raised, 0);
}

TEST(SingleInstanceTest, ALockThatCannotBeTakenSafelyEndsTheCopyWithAMessage) {
  SingleInstance nowhere("/nonexistent-folder/for/tarvolin");
  EXPECT_TRUE(nowhere.ActivateRunningCopy());
  EXPECT_FALSE(nowhere.IsFirst());
  EXPECT_NE(nowhere.EndMessage().find("only one copy"), std::string::npos);
  SingleInstance none("");
  EXPECT_TRUE(none.ActivateRunningCopy());
  EXPECT_FALSE(none.EndMessage().empty());
}

TEST(SingleInstanceTest, ACopyThatHoldsTheLockButDoesNotAnswerKeepsOthersOut) {
  test::TestApp();
  test::TempFolder folder;
  // The lock held by "another copy" that never listens.
  const std::string lock = folder.file("tarvolin-" + std::to_string(getuid()) + ".lock");
  // An flock lock belongs to the open file description, so this one conflicts with a separate open
  // of the same file even within one process.
  const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  SingleInstance second(folder.path().string());
  EXPECT_TRUE(second.ActivateRunningCopy());
  EXPECT_NE(second.EndMessage().find("already running"), std::string::npos);
  close(fd);
}

TEST(SingleInstanceTest, ASocketPathTooLongForAnAddressStillMeets) {
  test::TestApp();
  test::TempFolder base;
  std::string deep = base.path().string();
  while (deep.size() < 120) deep += "/a-rather-long-folder-name";
  std::filesystem::create_directories(deep);
  chmod(deep.c_str(), 0700);
  // User id 0 gives the shortest possible socket name, 16 characters with its slash, so the full
  // path is at least 136 long for any user.
  ASSERT_GE(deep.size() + std::string("/tarvolin-0.sock").size(), sizeof(sockaddr_un::sun_path));
  int raised = 0;
  SingleInstance first(deep);
  first.SetOnActivate([&] { ++raised; });
  ASSERT_FALSE(first.ActivateRunningCopy());
  SingleInstance second(deep);
  EXPECT_TRUE(second.ActivateRunningCopy());
  EXPECT_EQ(second.EndMessage(), "");
  EXPECT_TRUE(ProcessUntil([&] { return raised == 1; }));
  // The socket lives in the folder itself.
  EXPECT_TRUE(std::filesystem::exists(deep + "/tarvolin-" + std::to_string(getuid()) + ".sock"));
}

TEST(SingleInstanceTest, ATakenSharedFolderNameLeadsToTheHome) {
  test::TempFolder tmp, home;
  // Someone else's (or an open) folder under our name in the shared temporary folder.
  const std::string squatted = tmp.file("tarvolin-" + std::to_string(getuid()));
  ASSERT_EQ(mkdir(squatted.c_str(), 0777), 0);
  // The umask may have trimmed the mode given to mkdir, for example 0777 to 0755 under 022; chmod
  // is not subject to it.
  chmod(squatted.c_str(), 0777);
  const std::string chosen = InstanceFolderFor(nullptr, tmp.path().string(), home.path().c_str());
  EXPECT_EQ(chosen, home.file(".cache/tarvolin-run"));
  struct stat st {};
  ASSERT_EQ(stat(chosen.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u);
  // Without a home either, there is no safe folder.
  EXPECT_EQ(InstanceFolderFor(nullptr, tmp.path().string(), nullptr), "");
  // An unsquatted name is taken as before.
  test::TempFolder clean;
  EXPECT_EQ(InstanceFolderFor(nullptr, clean.path().string(), home.path().c_str()),
            clean.file("tarvolin-" + std::to_string(getuid())));
}

TEST(SingleInstanceTest, RuntimeFolderOpenToOthersIsNotUsed) {
  test::TempFolder open;
  chmod(open.path().c_str(), 0755);
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because setenv may invalidate the text getenv returned; afterwards the pointer only
  // tells whether the variable was set.
  const std::string keep = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", open.path().c_str(), 1);
  const std::string chosen = InstanceFolder();
  chmod(open.path().c_str(), 0700);
  const std::string privateChosen = InstanceFolder();
  if (saved)
    setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");

  EXPECT_EQ(chosen, "/tmp/tarvolin-" + std::to_string(getuid()));
  EXPECT_EQ(privateChosen, open.path().string());
}

TEST(SingleInstanceTest, RaiseRestoresAMinimisedWindow) {
  test::TestApp();
  QWidget window;
  window.showMinimized();
  // Checked first, so the later expectation can pass only if RaiseWindow cleared the minimised
  // state.
  ASSERT_TRUE(window.isMinimized());
  RaiseWindow(window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tarvolin
