#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>

#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

// Runs the event loop until `done` or two seconds have passed.
template <typename F>
bool ProcessUntil(F done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(SingleInstanceTest, SecondCopyRaisesTheFirstAndEnds) {
  test::TestApp();
  test::TempFolder folder;
  int raised = 0;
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
  SingleInstance fourth(folder.path().string());
  EXPECT_FALSE(fourth.ActivateRunningCopy());
  EXPECT_TRUE(fourth.IsFirst());
  EXPECT_EQ(raised, 2);

  // The socket and the lock are for this user only.
  for (const char* suffix : {".sock", ".lock"}) {
    struct stat st {};
    const std::string path = folder.file("tarvolin-" + std::to_string(getuid()) + suffix);
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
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
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(write(fd, "HELLO\n", 6), 6);
  // The first copy closes the connection once it has read the request.
  ASSERT_EQ(fcntl(fd, F_SETFL, O_NONBLOCK), 0);
  EXPECT_TRUE(ProcessUntil([&] {
    char c;
    return read(fd, &c, 1) == 0;
  }));
  close(fd);
  EXPECT_EQ(raised, 0);
}

TEST(SingleInstanceTest, UnusableFolderLetsTheGameRun) {
  SingleInstance nowhere("/nonexistent-folder/for/tarvolin");
  EXPECT_FALSE(nowhere.ActivateRunningCopy());
  EXPECT_FALSE(nowhere.IsFirst());
  SingleInstance none("");
  EXPECT_FALSE(none.ActivateRunningCopy());
}

TEST(SingleInstanceTest, RuntimeFolderOpenToOthersIsNotUsed) {
  test::TempFolder open;
  chmod(open.path().c_str(), 0755);
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string keep = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", open.path().c_str(), 1);
  const std::string chosen = InstanceFolder();
  chmod(open.path().c_str(), 0700);
  const std::string privateChosen = InstanceFolder();
  if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");

  EXPECT_EQ(chosen, "/tmp/tarvolin-" + std::to_string(getuid()));
  EXPECT_EQ(privateChosen, open.path().string());
}

TEST(SingleInstanceTest, RaiseRestoresAMinimisedWindow) {
  test::TestApp();
  QWidget window;
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  RaiseWindow(window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tarvolin
