#include "platform/settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/support.h"

namespace tarvolin {
namespace {

TEST(SettingsLocationTest, ProgramFolderWhenWritableElseTheUsersConfigFolder) {
  test::TempFolder program, config, home;
  const std::string p = program.path().string();
  EXPECT_EQ(SettingsFolderFor(p, true, config.path().c_str(), home.path().c_str()), p);

  const std::string viaXdg =
      SettingsFolderFor(p, false, config.path().c_str(), home.path().c_str());
  EXPECT_EQ(viaXdg, config.file("tarvolin"));
  EXPECT_TRUE(std::filesystem::is_directory(viaXdg));

  const std::string viaHome = SettingsFolderFor(p, false, nullptr, home.path().c_str());
  EXPECT_EQ(viaHome, home.file(".config/tarvolin"));
  EXPECT_TRUE(std::filesystem::is_directory(viaHome));
  // A relative or empty XDG_CONFIG_HOME is ignored, as the base directory rules say.
  EXPECT_EQ(SettingsFolderFor(p, false, "relative/dir", home.path().c_str()), viaHome);
  EXPECT_EQ(SettingsFolderFor(p, false, "", home.path().c_str()), viaHome);
  // With no home at all the program folder is still the answer: the game starts regardless.
  EXPECT_EQ(SettingsFolderFor(p, false, nullptr, nullptr), p);
}

TEST(SettingsLocationTest, WritableFolders) {
  test::TempFolder folder;
  EXPECT_TRUE(IsWritableFolder(folder.path().string()));
  EXPECT_FALSE(IsWritableFolder("/nonexistent/tarvolin"));
  test::WriteWholeFile(folder.file("plain"), "x");
  EXPECT_FALSE(IsWritableFolder(folder.file("plain")));  // a file is no folder
}

}  // namespace
}  // namespace tarvolin
