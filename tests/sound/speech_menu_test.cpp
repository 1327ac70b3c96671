/*
 * Follows the reading menu through clicks and through start-up. Ticks, flags, visibility and the
 * option number live in one ReadingMenu that the functions change in place. Option 3 goes with
 * Monologue, 4 with wave files, 2 with no reading and 1 with None or a missing wave device.
 * Ticking a reading item sets its flag, but unticking leaves the flag, so the two can differ.
 */
#include "sound/speech_menu.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolin {
namespace {

// The menu after a row of clicks: 'M' Monologue, 'W' wave files, 'N'/'n' None ticked/unticked.
ReadingMenu AfterClicks(const std::string& clicks) {
  ReadingMenu m;
  for (char c : clicks) {
    if (c == 'M') ClickMonolog(m);
    if (c == 'W') ClickWaves(m);
    if (c == 'N') ApplyNoneTick(m, true);
    if (c == 'n') ApplyNoneTick(m, false);
  }
  return m;
}

TEST(ReadingMenu, TheTwoReadingItemsExcludeEachOther) {
  // MNn traced: M gives option 3, N gives 1 and hides the settings item, n gives 2; the Monologue
  // tick and flag last through it.
  const struct {
    const char* clicks;
    bool monolog, waves, speech_flag, wave_flag, settings_shown;
    int option;
  } cases[] = {
      {"", false, false, false, false, true, 2},
      {"M", true, false, true, false, true, 3},
      {"W", false, true, false, true, false, 4},
      {"MW", false, true, false, true, false, 4},
      {"WM", true, false, true, false, true, 3},
      // Unticking stores 2 and leaves the flags as they were.
      {"MM", false, false, true, false, true, 2},
      {"WW", false, false, false, true, false, 2},
      {"MWW", false, false, false, true, false, 2},
      // None hides the settings item; unticking it does not bring it back.
      {"MN", true, false, true, false, false, 1},
      {"MNn", true, false, true, false, false, 2},
      {"NM", true, false, true, false, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicks);
    const ReadingMenu m = AfterClicks(c.clicks);
    EXPECT_EQ(m.monolog.checked, c.monolog);
    EXPECT_EQ(m.waves.checked, c.waves);
    EXPECT_EQ(m.speech_flag, c.speech_flag);
    EXPECT_EQ(m.wave_flag, c.wave_flag);
    EXPECT_EQ(m.settings.visible, c.settings_shown);
    EXPECT_EQ(m.settings.enabled, c.settings_shown);
    EXPECT_EQ(m.option, c.option);
    // ReadingOn goes by the ticks: after MM the speech flag is still set, yet nothing is being
    // read.
    EXPECT_EQ(m.ReadingOn(), c.monolog || c.waves);
  }
}

TEST(ReadingMenu, StartUpFollowsTheStoredChoiceAndTheMachine) {
  const struct {
    const char* what;
    int stored;
    bool device;
    // 0 stands for no engine found; 8 and 16 lead to the same menu.
    int engine;
    int option;
    bool waves_shown, monolog_shown, settings_shown;
    bool waves_ticked, monolog_ticked, wave_flag, speech_flag;
  } cases[] = {
      {"speech, engine found", 3, true, 16, 3, true, true, true, false, true, false, true},
      {"speech, small engine", 3, true, 8, 3, true, true, true, false, true, false, true},
      {"speech, no engine: waves instead", 3, true, 0, 4, true, false, false, true, false, true,
       false},
      {"waves, no engine", 4, true, 0, 4, true, false, false, true, false, true, false},
      {"waves, engine found", 4, true, 16, 4, true, true, false, true, false, true, false},
      {"no reading", 2, true, 16, 2, true, true, true, false, false, false, false},
      {"no reading, no engine", 2, true, 0, 2, true, false, false, false, false, false, false},
      // Without a wave device nothing can be read; Option 1 is stored, nothing more is ticked.
      {"no reading, no device", 2, false, 0, 1, false, false, true, false, false, false, false},
      {"waves, no device", 4, false, 0, 1, false, false, false, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadingMenu m;
    // The stored choice goes in first because the two later calls may overrule it. Stored 3 with a
    // wave device but no engine ends at 4, with tick and flag moved to waves and the Monologue
    // item hidden. Stored 4 with no device ends at 1 but keeps its tick and flag.
    ApplyStoredReadingOption(m, c.stored);
    ApplyReadingDevices(m, c.device, c.engine);
    FinishReadingStartUp(m, c.engine);
    EXPECT_EQ(m.option, c.option);
    EXPECT_EQ(m.waves.visible, c.waves_shown);
    EXPECT_EQ(m.waves.enabled, c.waves_shown);
    EXPECT_EQ(m.monolog.visible, c.monolog_shown);
    EXPECT_EQ(m.monolog.enabled, c.monolog_shown);
    EXPECT_EQ(m.settings.visible, c.settings_shown);
    EXPECT_EQ(m.waves.checked, c.waves_ticked);
    EXPECT_EQ(m.monolog.checked, c.monolog_ticked);
    EXPECT_EQ(m.wave_flag, c.wave_flag);
    EXPECT_EQ(m.speech_flag, c.speech_flag);
  }
}

}  // namespace
}  // namespace tarvolin
