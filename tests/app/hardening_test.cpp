// The main window against unlucky and hostile files: settings it may not read or write, game
// files that are no game files, and the litter of an earlier run that was killed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/main_window.h"
#include "app/shutdown_signals.h"
#include "core/machine_access.h"
#include "dialogs/splash_window.h"
#include "effects/wipe_delay.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    SetProgramFolder(dir.path().string());
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
    ReleaseIniFile(ini);
  }
  void Start() {
    window = std::make_unique<MainWindow>();
    window->prompts.message = [this](QMessageBox::Icon, const QString& title, const QString& text) {
      messages.push_back((title + ": " + text).toStdString());
    };
    window->prompts.broke_dialog = [] {};
    window->prompts.choose_file = [](bool) { return QString(); };
    ASSERT_TRUE(window->Load());
  }
  // The messages that mention the settings file.
  std::vector<std::string> SettingsMessages() const {
    std::vector<std::string> found;
    for (const std::string& m : messages) {
      if (m.find("settings file") != std::string::npos) found.push_back(m);
    }
    return found;
  }
  void Exit() {
    window->findChild<QAction*>("mnu_SaveOptionsOnExit")->setChecked(true);
    window->findChild<QAction*>("mnu_Exit")->trigger();
  }

  TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  std::unique_ptr<MainWindow> window;
  std::vector<std::string> messages;
};

const char kPlayersSettings[] =
    "[Settings]\r\nWipeNo=5\r\nBackground=255\r\nSaveOptionsOnExit=-1\r\n[Events]\r\n"
    "Flush=my flush.wav\r\n";

TEST_F(HostileFiles, AReadOnlySettingsFileIsReadAndNeverReplaced) {
  WriteWholeFile(ini, kPlayersSettings);
  ASSERT_EQ(chmod(ini.c_str(), 0444), 0);
  Start();
  EXPECT_EQ(window->options().game.wipe_no, 5);
  EXPECT_EQ(window->options().Background, 255);
  ASSERT_EQ(SettingsMessages().size(), 1u);
  EXPECT_NE(SettingsMessages()[0].find("will not be saved"), std::string::npos);
  window->SaveOptionsCommand();
  Exit();
  EXPECT_EQ(ReadWholeFile(ini), kPlayersSettings);
  EXPECT_EQ(SettingsMessages().size(), 1u);  // said once
}

TEST_F(HostileFiles, AnUnreadableSettingsFileGivesTheDefaultsAndKeepsTheFile) {
  // Far too large to be a settings file: refused whole, at once.
  const std::string huge = std::string(kPlayersSettings) + std::string(3 << 20, ';') + "\r\n";
  WriteWholeFile(ini, huge);
  Start();
  EXPECT_EQ(window->options().game.wipe_no, 31);
  ASSERT_EQ(SettingsMessages().size(), 1u);
  EXPECT_NE(SettingsMessages()[0].find("cannot be read"), std::string::npos);
  Exit();
  EXPECT_EQ(std::filesystem::file_size(ini), huge.size());
  EXPECT_EQ(ReadWholeFile(ini), huge);
}

TEST_F(HostileFiles, NoGameFileLeavesTheRunningGameAsItWas) {
  Start();
  Rig(window->game()).hand().Cash = 777;
  const std::string fifo = dir.file("pipe.pok");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = dir.file("big.pok");
  WriteWholeFile(big, std::string(1 << 20, ','));
  const std::string minus = dir.file("minus.pok");
  WriteWholeFile(
      minus,
      "-500,0,0,1,0,0,0,2,5,9,3,1,0,0,0,0\r\n"
      "32768,-2147483640,-2147483640,0,0,0,1,1,31,\"Arial\",0,\"640X480\",200,0,-77\r\n");
  for (const std::string& path : {std::string("/dev/zero"), fifo, big, minus}) {
    messages.clear();
    window->LoadGameFrom(QString::fromStdString(path));
    ASSERT_EQ(messages.size(), 1u) << path;
    EXPECT_EQ(messages[0].rfind("Tarvolin: Load Game: ", 0), 0u) << messages[0];
    EXPECT_EQ(window->game().hand().Cash, 777) << path;
  }
  EXPECT_EQ(std::filesystem::file_size(big), size_t{1} << 20);
}

TEST_F(HostileFiles, TheTemporariesOfAKilledRunAreClearedAtStartUp) {
  WriteWholeFile(ini, kPlayersSettings);
  for (const char* name : {".TARVOLIN.INI.a1B2c3", ".TARVOLIN.INI.zzzzzz", ".TARVOLIN.INI.short",
                           ".OTHER.INI.a1B2c3", "TARVOLIN.INI.a1B2c3"}) {
    WriteWholeFile(dir.file(name), "half written");
  }
  Start();
  EXPECT_FALSE(std::filesystem::exists(dir.file(".TARVOLIN.INI.a1B2c3")));
  EXPECT_FALSE(std::filesystem::exists(dir.file(".TARVOLIN.INI.zzzzzz")));
  // Only our own pattern goes.
  EXPECT_TRUE(std::filesystem::exists(dir.file(".TARVOLIN.INI.short")));
  EXPECT_TRUE(std::filesystem::exists(dir.file(".OTHER.INI.a1B2c3")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("TARVOLIN.INI.a1B2c3")));
  EXPECT_EQ(window->options().game.wipe_no, 5);
}

TEST_F(HostileFiles, ClosingTheSplashFromTheWindowManagerActsAsItsOk) {
  // Closed while the table is still loading: kept until OK could be pressed.
  SplashWindow early("1.21");
  early.show();
  int opened = 0;
  early.SetOnOk([&] { ++opened; });
  early.close();
  EXPECT_TRUE(early.isVisible());
  EXPECT_EQ(opened, 0);
  early.EnableOk();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(early.isVisible());

  // With the real table behind it: the close opens the table for play, and the table's own
  // close box then works.
  SplashWindow splash("1.21");
  splash.show();
  window = std::make_unique<MainWindow>();
  window->prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
  ASSERT_TRUE(window->Load(&splash));
  EXPECT_FALSE(window->isEnabled());
  QCloseEvent close_box;
  QApplication::sendEvent(&splash, &close_box);
  EXPECT_TRUE(close_box.isAccepted());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(window->isEnabled());
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

// A real SIGTERM in the middle of a slow deal: the effect under way completes at once, the rest
// of the deal follows without its waits, and the window unloads with its exit writes.
TEST_F(HostileFiles, ASignalDuringASlowDealEndsLikeExitAtOnce) {
  WriteWholeFile(ini, "[Settings]\r\nDelayFactor=50\r\nWipeNo=40\r\nSaveOptionsOnExit=-1\r\n");
  Start();
  ShutdownSignals ends([this](int) { window->EndFromOutside(); });
  ASSERT_TRUE(ends.active());
  ::unsetenv("TARVOLIN_INSTANT");
  window->game().BetOne();
  std::thread killer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(::getpid(), SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  window->game().ClickDeal();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  killer.join();
  QCoreApplication::processEvents();
  ::setenv("TARVOLIN_INSTANT", "1", 1);
  SetWipesHurried(false);
  EXPECT_LT(seconds, 3.0);  // a card of this effect alone takes far longer at Delay Factor 50
  EXPECT_EQ(window->game().hand().LastPos, 5);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ReadIniString("Settings", "SaveOptionsOnExit", ini), "-1");
  EXPECT_EQ(ReadIniInt("Settings", "DelayFactor", ini), 50);
  EXPECT_EQ(ReadIniString("Settings", "Background", ini), "32768");  // Save Options ran
}

// A close while a slow card effect busy-waits: the effect completes at once, the rest of the deal
// follows without its waits, and the window unloads.
TEST_F(HostileFiles, AClosingWindowCompletesTheRunningEffectAtOnce) {
  WriteWholeFile(ini, "[Settings]\r\nDelayFactor=50\r\nWipeNo=40\r\nSaveSizeOnExit=-1\r\n");
  Start();
  ::unsetenv("TARVOLIN_INSTANT");
  window->game().BetOne();
  bool closed_in_effect = false;
  QTimer::singleShot(300, window.get(), [&] {
    closed_in_effect = window->game().hand().LastPos <= 1;  // the first card is being painted
    window->close();
  });
  const auto start = std::chrono::steady_clock::now();
  // The player's "d", through the window's key handling.
  QKeyEvent d(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("d"));
  QApplication::sendEvent(window->findChild<QWidget*>("btn_Deal"), &d);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QCoreApplication::processEvents();
  ::setenv("TARVOLIN_INSTANT", "1", 1);
  SetWipesHurried(false);
  EXPECT_TRUE(closed_in_effect);
  EXPECT_LT(seconds, 3.0) << seconds;  // without the close, this deal takes about two minutes
  EXPECT_EQ(window->game().hand().LastPos, 5);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ReadIniString("Settings", "Resize", ini), "640X480");
}

TEST(WipeWaits, AnEndDuringAWaitCutsItShort) {
  ::unsetenv("TARVOLIN_INSTANT");
  std::thread ender([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SetWipesHurried(true);
  });
  const auto start = std::chrono::steady_clock::now();
  WipePacer pacer(kWipeDelayUnit, {});
  pacer.Wait(2000 * 50 * 5);  // five seconds
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ender.join();
  EXPECT_LT(seconds, 1.0);
  WipePacer later(kWipeDelayUnit, {});  // and every later wait returns at once
  later.Wait(2000 * 50 * 5);
  WaitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5));
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
  SetWipesHurried(false);
  ::setenv("TARVOLIN_INSTANT", "1", 1);
}

}  // namespace
}  // namespace tarvolin
