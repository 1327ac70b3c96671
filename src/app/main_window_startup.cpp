// The main window's start-up: the settings read in their order, the first game and layout,
// the sound and reading set up, and the opening of the table after the splash window.
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <stdexcept>

#include "app/colour_warning.h"
#include "app/colours.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "dialogs/play_midi_dialog.h"
#include "dialogs/splash_window.h"
#include "effects/card_pictures.h"
#include "look/look_3d.h"
#include "platform/atomic_file.h"
#include "platform/audio_engine.h"
#include "platform/ini_file.h"
#include "platform/mci.h"
#include "platform/program_folder.h"
#include "platform/settings_location.h"
#include "platform/speaker_sound_driver.h"
#include "platform/speech_espeak.h"
#include "sound/music_player.h"
#include "sound/speech_settings.h"
#include "sound/tune_library.h"

namespace tarvolin {

bool MainWindow::Load(SplashWindow* splash) {
  // Help belongs to this window; the 3-D look is on for every dialog from here to the exit.
  help_.SetUp(this, std::nullopt, [this](const QString& title, const QString& text) {
    ShowMessage(QMessageBox::Information, title, text);
  });
  three_d_active_ = Switch3DOn();
  // The program folder is the current folder from here on, and holds the settings file.
  QDir::setCurrent(Q(ProgramFolder()));
  // The settings file lives in the program folder, or in the player's own folder when the
  // program is installed where the player may not write.
  ini_path_ = SettingsFolder() + "/TARVOLIN.INI";
  // This copy holds the one-copy lock, so a temporary file beside the settings is a leftover.
  RemoveStaleTemporaries(ini_path_, 0);
  // A settings file that exists but cannot be read or written is left as it is for the whole
  // run; the player hears of it once the table opens.
  std::string ini_reason;
  switch (OpenIniFileForRun(ini_path_, &ini_reason)) {
    case IniFileState::kUnreadable:
      settings_notice_ = "The settings file " + Q(ini_path_) + " cannot be read (" + Q(ini_reason) +
                         "). The game runs on its default settings, and nothing is written to "
                         "the file.";
      break;
    case IniFileState::kReadOnly:
      settings_notice_ = "The settings file " + Q(ini_path_) + " cannot be written (" +
                         Q(ini_reason) + "). The settings of this run will not be saved.";
      break;
    case IniFileState::kMissing:
    case IniFileState::kReadWrite:
      break;
  }
  setUpdatesEnabled(false);
  // Initial values.
  options_.reading = ReadingMenu{};
  menu_.layouts[0]->setChecked(true);  // 640 x 480
  first_layout_ = true;
  SpeakerMusicPlayer().SetMessageHandler([this](const std::string& text) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", Q(text));
  });  // the player builds the note table
  // Both may wait on a sound server that does not answer: they run beside the start-up.
  AudioEngine::Instance();
  StartFindingSpeechEngine();
  SpeakerSounds speaker;
  speaker.load_tune = [this](int n) {
    int16_t number = static_cast<int16_t>(n);
    LoadTune(number, [this] { return game_->Uniform(); });
    return TuneString();
  };
  speaker.play_music = [](const std::string& music) {
    SpeakerMusicPlayer().PlayMusicString(music);
  };
  speaker.wait_until_silent = [] { SpeakerSoundDriver::Instance().WaitSoundState(kQueueEmpty); };
  speaker.close = [] { SpeakerSoundDriver::Instance().CloseSound(); };
  events_ = std::make_unique<EventSounds>(SystemMultimedia(), std::move(speaker), ini_path_);
  WhenAudioProbed([this](bool) { events_->PlayWelcomeSound(); });
  // Effect settings, resource thresholds and digit colours.
  ReadEffectSettings(ini_path_, options_);
  ReadResourceThresholds(ini_path_, options_);
  ReadDigitColours(ini_path_, options_);
  ApplyDigitColours();
  // Event-sound defaults and switches.
  events_->WriteEventDefaults();
  events_->ReadEventsEnabled(options_.sound);
  // The SoundFont is large: it loads, in the background, only while MIDI may be heard.
  KeepMidiReady(options_.sound.events_enabled);
  events_->WriteSpeakerDefaults();
  events_->ReadPCSoundsEnabled(options_.sound);
  try {
    // The first game and layout.
    game_->SelectGame(kJacksOrBetter, /*speak=*/false);
    ScaleLayout();
    // The saved size, limited to the screen.
    ReadWindowSize(ini_path_, options_);
    const QRect screen_rect = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
    ApplyLayout(LimitLayoutToScreen(options_.Resize, screen_rect.width(), screen_rect.height()),
                /*at_start_up=*/true);
    ReadExitFlags(ini_path_, options_);
    bindings_.Refresh();
    ReadColours(ini_path_, options_);
    last_colour_ = ToQColor(options_.Background, palette());
    ApplyColours();
    ReadFont(ini_path_, options_);
    ApplyTextFont();
    ReadGameOptions(ini_path_, options_);
    game_->SetDoubleDraw(options_.DoubleDrawOn);
    bindings_.Refresh();
    // Sound: the stored option, then card reading by the devices there are.
    switch (events_->ApplySoundOption(options_.sound)) {
      case CardReadingChoice::kMonologue:
        ApplyStoredReadingOption(options_.reading, 3);
        break;
      case CardReadingChoice::kWaveFiles:
        ApplyStoredReadingOption(options_.reading, 4);
        break;
      case CardReadingChoice::kUnchanged:
        break;
    }
    bindings_.Refresh();
    if (options_.sound.none_checked) ApplyNoneTick(options_.reading, true);
    speech_ = std::make_unique<EspeakSpeech>();
    // Card reading by the devices there are, once the device's probe and the speech engine's
    // search have answered (at once on most machines).
    WhenAudioProbed([this](bool has_device) { SetUpReading(has_device); },
                    /*needs_speech_engine=*/true);
    ShowOptions();
    LoadStrategySettings();
    // Every start begins a fresh game.
    Run([this] { game_->NewGame(); });
    RepaintCards();
    // Centred on the screen.
    const QRect avail = screen() ? screen()->availableGeometry() : screen_rect;
    move(avail.center() - QPoint(width() / 2, height() / 2));
    setUpdatesEnabled(true);
    show();
    loaded_ = true;
    InstallMenuHelp(*menuBar(), help_);
    if (splash) {
      splash->SetOnOk([this] { OnSplashOk(); });
      splash->EnableOk();
      // The splash stays above the table it opens, also where no window manager keeps it there.
      splash->raise();
      splash->activateWindow();
    } else {
      OnSplashOk();
    }
    return true;
  } catch (const std::exception& e) {
    if (splash) splash->close();
    ShowMessage(QMessageBox::Warning, "Tarvolin", QString("Form Load: ") + e.what());
    if (three_d_active_) Switch3DOff();
    return false;
  }
}

void MainWindow::OnSplashOk() {
  setEnabled(true);
  activateWindow();
  raise();
  setFocus();
  ReadColorsWarning(ini_path_, options_);
  bindings_.Refresh();
  if (!options_.ColorsWarningOff) {
    ColourDepthWarning(*this, [this](const QString& title, const QString& text) {
      ShowMessage(QMessageBox::Warning, title, text);
    });
  }
  if (!settings_notice_.isEmpty()) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", settings_notice_);
    settings_notice_.clear();
  }
  WhenAudioProbed([this](bool) {
    if (SystemMultimedia().MidiOutGetNumDevs() == 0) menu_.play_midi->setEnabled(false);
    if (options_.reading.option != 1) events_->PlayGameStart(options_.sound);
  });
}

void MainWindow::BringToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

}  // namespace tarvolin
