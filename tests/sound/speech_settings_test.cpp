/*
 * Covers how the volume, speed and pitch of the speech get from an INI file to the engine.
 * ReadSpeechSettings replaces unusable values, and SetUpSpeech opens and adjusts the engine if one
 * is found. Without an engine the settings stay at their defaults.
 */
#include "sound/speech_settings.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/speech_recording.h"
#include "support/support.h"

namespace tarvolin {
namespace {

TEST(SpeechSettingsFile, MissingOrNegativeValuesTakeTheDefaults) {
  test::TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  EXPECT_EQ(ReadSpeechSettings(ini), (SpeechSettings{5, 9, 3}));
  // Section and key names match in either case. Volume -1 gives the default 5, while speed 0 is a
  // legal value and stays.
  test::WriteWholeFile(ini, "[sound]\nvolume=-1\nSPEED=0\nPitch=12\n");
  EXPECT_EQ(ReadSpeechSettings(ini), (SpeechSettings{5, 0, 9}));  // above the dialog's 9: 9
  WriteSpeechSettings({7, 2, 8}, ini);
  EXPECT_EQ(ReadSpeechSettings(ini), (SpeechSettings{7, 2, 8}));
  EXPECT_EQ(ReadIniKeys("Sound", ini).size(), 3u);  // the keys were replaced, not added again
}

TEST(SpeechSetUp, OpensTheEngineWithTheStoredSettingsOnlyWhereItCanSpeak) {
  test::TempFolder dir;
  const std::string ini = dir.file("TARVOLIN.INI");
  test::WriteWholeFile(ini, "[Sound]\nVolume=2\nSpeed=4\nPitch=6\n");
  const struct {
    bool device;
    int engine;
    // The adjust call has pitch first: the stored volume 2, speed 4 and pitch 6 arrive as 6 4 2.
    std::vector<std::string> calls;
    int kind;
    bool finder_asked;
  } cases[] = {
      {true, 16, {"open 16", "adjust 6 4 2"}, 16, true},
      {true, 8, {"open 8", "adjust 6 4 2"}, 8, true},
      {true, 0, {}, 0, true},
      {false, 16, {}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << " " << c.engine);
    ReadingMenu menu;
    RecordingSpeech speech;
    SpeechSettings settings;
    bool asked = false;
    // The finder notes that it was asked and then returns the engine; without a wave device it is
    // skipped, so the 16 in the last row has no effect.
    const int kind = SetUpSpeech(
        menu, c.device, [&] { return asked = true, c.engine; }, speech, ini, settings);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(asked, c.finder_asked);
    EXPECT_EQ(speech.calls, c.calls);
    EXPECT_EQ(settings, (c.kind ? SpeechSettings{2, 4, 6} : SpeechSettings{}));
    EXPECT_EQ(menu.monolog.visible, c.kind != 0);
    EXPECT_EQ(menu.waves.visible, c.device);
  }
}

}  // namespace
}  // namespace tarvolin
