// The main window's start-up, its layouts, colours and font, and the File and Options commands.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <cmath>
#include <stdexcept>

#include "app/colours.h"
#include "options/game_file.h"
#include "app/main_window.h"
#include "look/panel_3d.h"
#include "app/colour_warning.h"
#include "look/look_3d.h"
#include "app/resource_monitor.h"
#include "core/version.h"
#include "dialogs/about_box.h"
#include "dialogs/card_back_dialog.h"
#include "dialogs/resources_dialog.h"
#include "dialogs/splash_window.h"
#include "dialogs/exploding_effect_dialog.h"
#include "dialogs/game_events_dialog.h"
#include "dialogs/monologue_dialog.h"
#include "dialogs/pc_speaker_dialog.h"
#include "dialogs/play_midi_dialog.h"
#include "dialogs/special_effects_dialog.h"
#include "effects/card_pictures.h"
#include "effects/explode_window.h"
#include "effects/led_display.h"
#include "effects/wipe_view.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/settings_location.h"
#include "platform/speaker_sound_driver.h"
#include "platform/speech_espeak.h"
#include "platform/audio_engine.h"
#include "platform/mci.h"
#include "sound/music_player.h"
#include "sound/tune_library.h"
#include "sound/speaker_cues.h"
#include "sound/speech_settings.h"

namespace tarvolin {
namespace {

// Pixels of a point size at the design's 96 dots an inch, so that every layout looks the same
// whatever the screen reports.
int PixelsOf(double points, double scale) {
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale)));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The labels that show the text font.
constexpr const char* kTextFontLabels[] = {"Lbl_DoubleDown", "Lbl_Hand_1", "Lbl_Hand_2", "Lbl_Hand_3",
                                           "Lbl_Hand_4",     "Lbl_Hand_5", "Lbl_Bet",    "Lbl_Cash",
                                           "Lbl_Credits",    "lblJackpot"};

}  // namespace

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
      settings_notice_ = "The settings file " + Q(ini_path_) + " cannot be read (" +
                         Q(ini_reason) +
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
  speaker.play_music = [](const std::string& music) { SpeakerMusicPlayer().PlayMusicString(music); };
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
      case CardReadingChoice::kMonologue: ApplyStoredReadingOption(options_.reading, 3); break;
      case CardReadingChoice::kWaveFiles: ApplyStoredReadingOption(options_.reading, 4); break;
      case CardReadingChoice::kUnchanged: break;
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

int MainWindow::ExecDialog(QDialog& dialog) {
  // Modal to the table only, so that the help window stays usable beside the dialog.
  dialog.setWindowModality(Qt::WindowModal);
  Apply3DLook(dialog);
  const int result = ExecExploding(dialog, options_.Steps);
  Remove3DLook(dialog);
  return result;
}

void MainWindow::AboutCommand() {
  AboutBox box(kVersion, MeasureAboutFacts(), this);
  ExecDialog(box);
}

void MainWindow::ResourcesCommand() {
  ResourcesDialog dialog(options_, ini_path_, this);
  ExecDialog(dialog);
}

// ---------------------------------------------------------------------------------------------
// Layouts.

void MainWindow::ScaleLayout() {
  const QRect screen_rect = screen() ? screen()->geometry() : QRect(0, 0, 640, 480);
  if (first_layout_) {
    first_layout_ = false;
    const Layout fits = LayoutForScreenHeight(screen_rect.height());
    for (size_t i = 0; i < kLayouts.size(); ++i) {
      menu_.layouts[i]->setEnabled(static_cast<int>(kLayouts[i].id) <= static_cast<int>(fits));
    }
  }
  const int menu_height = menuBar()->sizeHint().height();
  const int caption_height = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  scale_ = FactorsFor(layout_, menu_height, caption_height);
  const QSize client(static_cast<int>(std::lround(kDesignClientSize.width() * scale_.x)),
                     static_cast<int>(std::lround(kDesignClientSize.height() * scale_.y)));
  table_->setFixedSize(client);
  setFixedSize(client.width(), client.height() + menu_height);
  for (const DesignControl& c : DesignGeometry()) {
    auto it = controls_.find(c.name);
    if (it == controls_.end()) continue;
    QWidget* w = it->second;
    QRect r = ScaledRect(c, scale_);
    // The design lets the jackpot label run past the window's right edge: every control stays
    // inside the table, and the label wraps within what is left.
    if (w->parentWidget() == table_) r &= table_->rect();
    w->setGeometry(r);
    if (c.font_size > 0) {
      QFont f = w->font();
      f.setPixelSize(PixelsOf(c.font_size, scale_.x));
      w->setFont(f);
    }
  }
  // A little air between the label's text and the window's edge.
  jackpot_label_->setMargin(PixelsOf(1.5, scale_.x));
  // Every layout is computed from the design: the card panels and digit rows follow it.
  for (LedDisplay* d : {led_bet_, led_credits_, led_cash_}) d->ApplyLayout(scale_.x, scale_.y);
  FitPayoutGrid();
}

void MainWindow::SizeCardPanels(bool at_start_up) {
  const LayoutInfo& l = GetLayout(layout_);
  for (int i = 1; i <= kPositions; ++i) {
    Position& p = pos_[i];
    auto* panel = static_cast<Panel3D*>(p.panel);
    panel->setBevelWidth(l.card_bevel);
    if (layout_ != Layout::k640) {
      const QRect r = p.panel->geometry();
      p.panel->setGeometry(r.x(), r.y(), l.card_panel.width(), l.card_panel.height());
    }
    const QRect card(l.card_bevel, l.card_bevel, l.card.width(), l.card.height());
    p.pic2->setGeometry(card);
    p.pic1->setGeometry(card);
    // The "WILD" marker sits across the card, two fifths down.
    QFont f = p.wild->font();
    f.setPixelSize(PixelsOf(10, scale_.x));
    f.setBold(true);
    p.wild->setFont(f);
    const int marker_height = PixelsOf(15.75, scale_.y);
    const int top = l.card_bevel + l.card.height() * 2 / 5 - marker_height / 2;
    if (layout_ == Layout::k640) {
      p.wild->setGeometry(0, top, 71, marker_height);
    } else if (layout_ == Layout::k1024 && !at_start_up) {
      p.wild->clear();
    } else {
      const int w = QFontMetrics(f).horizontalAdvance("ZWILDZ");
      p.wild->setGeometry(l.card_panel.width() / 2 - w / 2, top, w, marker_height);
    }
  }
  const std::array<Panel3D*, 4> others = {static_cast<Panel3D*>(pan_pot_), static_cast<Panel3D*>(pan_credits_),
                                             static_cast<Panel3D*>(pan_bet_), static_cast<Panel3D*>(pan_grid_)};
  for (size_t k = 0; k < others.size(); ++k) {
    others[k]->setBevelWidth(at_start_up ? l.card_bevel : l.panel_bevels[k]);
  }
  static_cast<Panel3D*>(pan_bottom_)->setBevelWidth(1);
}

void MainWindow::ApplyLayout(Layout layout, bool at_start_up) {
  for (size_t i = 0; i < kLayouts.size(); ++i) menu_.layouts[i]->setChecked(kLayouts[i].id == layout);
  const bool was_enabled = updatesEnabled();
  setUpdatesEnabled(false);
  layout_ = layout;
  ScaleLayout();
  SizeCardPanels(at_start_up);
  game_->options().layout_640 = layout == Layout::k640;
  if (!at_start_up || layout != Layout::k640) RepaintCards();
  setUpdatesEnabled(was_enabled);
  if (isVisible()) {
    const QRect avail = screen()->availableGeometry();
    move(avail.center() - QPoint(width() / 2, height() / 2));
  }
}

void MainWindow::ResizeCommand(Layout layout) {
  if (layout == layout_) {
    // Choosing the ticked size changes nothing.
    for (size_t i = 0; i < kLayouts.size(); ++i) {
      if (kLayouts[i].id == layout) menu_.layouts[i]->setChecked(true);
    }
    return;
  }
  ApplyLayout(layout, /*at_start_up=*/false);
}

std::string MainWindow::LayoutName() const {
  for (size_t i = 0; i < kLayouts.size(); ++i) {
    if (menu_.layouts[i]->isChecked()) return kLayouts[i].name;
  }
  return "";
}

// ---------------------------------------------------------------------------------------------
// Colours, digits and the text font.

void MainWindow::ApplyColours() {
  const QColor back = ToQColor(options_.Background, palette());
  const QColor text = ToQColor(options_.Text, palette());
  QPalette p = table_->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  table_->setPalette(p);
  for (int i = 1; i <= kPositions; ++i) {
    QPalette pp = pos_[i].panel->palette();
    pp.setColor(QPalette::Window, back);
    pos_[i].panel->setPalette(pp);
  }
  // The digit panels, the grid's frame and the status bar keep their own face, filled, so that
  // no background shows through them and the statistics line reads on any background.
  for (QWidget* w : {static_cast<QWidget*>(pan_bet_), static_cast<QWidget*>(pan_credits_),
                     static_cast<QWidget*>(pan_pot_), static_cast<QWidget*>(pan_bottom_),
                     static_cast<QWidget*>(pan_grid_)}) {
    w->setAutoFillBackground(true);
    QPalette face = w->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Button));
    face.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Active, QPalette::WindowText));
    w->setPalette(face);
  }
  for (QLabel* l : {message_, bet_label_, credits_label_, cash_label_, jackpot_label_}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, text);
    l->setPalette(lp);
  }
  for (int i = 1; i <= kPositions; ++i) {
    QPalette lp = pos_[i].hand->palette();
    lp.setColor(QPalette::WindowText, text);
    pos_[i].hand->setPalette(lp);
    QPalette wp = pos_[i].wild->palette();
    wp.setColor(QPalette::WindowText, QColor(200, 0, 0));
    pos_[i].wild->setPalette(wp);
  }
  QPalette gp = grid_->palette();
  gp.setColor(QPalette::Base, back);
  gp.setColor(QPalette::Text, ToQColor(options_.PayoutTableText, palette()));
  grid_->setPalette(gp);
  RenderGrid();
}

void MainWindow::ApplyDigitColours() {
  led_cash_->SetColourIndex(options_.CashColour);
  led_bet_->SetColourIndex(options_.BetColour);
  led_credits_->SetColourIndex(options_.CreditsColour);
  if (game_) {
    const TableState& t = game_->table();
    ShowDigits(*led_cash_, *led_bet_, *led_credits_, t.shown_cash, static_cast<int16_t>(t.shown_bet),
               t.shown_credits);
  }
}

void MainWindow::SetDigitColourCommand(int display, int index) {
  int16_t& stored = display == kCashDisplay  ? options_.CashColour
                    : display == kBetDisplay ? options_.BetColour
                                             : options_.CreditsColour;
  stored = static_cast<int16_t>(index);
  ApplyDigitColours();
}

void MainWindow::ApplyTextFont() {
  const QString face = Q(options_.Font);
  if (face != "Arial" && !QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
    // A face this machine does not have: Arial (or what the system offers for it) from now on.
    options_.Font = "Arial";
    WriteIniString("Settings", "Font", "Arial", ini_path_);
  }
  for (const char* name : kTextFontLabels) {
    QWidget* w = controls_.at(name);
    QFont f = w->font();
    f.setFamily(Q(options_.Font));
    f.setBold(true);
    w->setFont(f);
  }
}

void MainWindow::BackgroundCommand() {
  auto c = prompts.choose_colour(last_colour_);
  if (!c) return;
  last_colour_ = *c;
  options_.Background = FromQColor(*c);
  ApplyColours();
}

void MainWindow::TextColourCommand() {
  auto c = prompts.choose_colour(last_colour_);
  if (!c) return;
  last_colour_ = *c;
  options_.Text = FromQColor(*c);
  ApplyColours();
}

void MainWindow::PayoutTextColourCommand() {
  auto c = prompts.choose_colour(last_colour_);
  if (!c) return;
  last_colour_ = *c;
  options_.PayoutTableText = FromQColor(*c);
  ApplyColours();
}

void MainWindow::FontCommand() {
  auto face = prompts.choose_font(Q(options_.Font));
  if (!face) return;
  options_.Font = face->toStdString();
  ApplyTextFont();
}

// ---------------------------------------------------------------------------------------------
// Options and files.

void MainWindow::SaveOptionsCommand() {
  ShowOptions();
  SaveOptions(ini_path_, options_);
}

void MainWindow::SaveSizeCommand() { SaveSize(ini_path_, LayoutName()); }

void MainWindow::CardbackCommand() {
  const int before = options_.Cardback;
  int chosen = before;
  CardBackDialog::Options o;
  o.speakerSoundsEnabled = options_.sound.pc_sounds_enabled;
  o.chirp = [] { PlayCardBackCue(SpeakerSoundDriver::Instance()); };
  CardBackDialog dialog(chosen, o, this);
  ExecDialog(dialog);
  if (chosen == before) return;
  options_.Cardback = static_cast<int16_t>(chosen);
  RepaintCards();
}

void MainWindow::GameEventsCommand() {
  KeepMidiReady(true);  // for its Test buttons and the switch
  GameEventsDialog dialog(SystemMultimedia(), ini_path_, options_.sound.events_enabled,
                          [this](int context) { help_.ShowTopic(context); }, this);
  if (ExecDialog(dialog) == QDialog::Accepted) {
    options_.sound.events_enabled = dialog.events_enabled();
  }
  KeepMidiReady(options_.sound.events_enabled || play_list_ != nullptr);
}

void MainWindow::PcSpeakerCommand() {
  PcSpeakerDialog::Setup setup;
  setup.ini_path = ini_path_;
  setup.speaker_sounds_enabled = options_.sound.pc_sounds_enabled;
  setup.uniform = [this] { return game_->Uniform(); };
  setup.help = [this](int context) { help_.ShowTopic(context); };
  PcSpeakerDialog dialog(std::move(setup), this);
  if (ExecDialog(dialog) == QDialog::Accepted) {
    options_.sound.pc_sounds_enabled = dialog.SpeakerSoundsEnabled();
  }
}

void MainWindow::MonologueSettingsCommand() {
  SpeechSettings speech{options_.Volume, options_.Speed, options_.Pitch};
  MonologueDialog dialog(speech, speech_kind_ != 0 ? speech_.get() : nullptr, this);
  ExecDialog(dialog);
  options_.Volume = static_cast<int16_t>(speech.volume);
  options_.Speed = static_cast<int16_t>(speech.speed);
  options_.Pitch = static_cast<int16_t>(speech.pitch);
}

void MainWindow::PlayMidiCommand() {
  KeepMidiReady(true);  // the play list stays for the whole run
  if (!play_list_) {
    play_list_ = new PlayMidiDialog(SystemMultimedia(), this);
    Apply3DLook(*play_list_);
  }
  ShowExploding(*play_list_, options_.Steps);
}

void MainWindow::ExplodingEffectCommand() {
  int steps = options_.Steps;
  ExplodingEffectDialog dialog(steps, this);
  ExecDialog(dialog);
  options_.Steps = static_cast<int16_t>(std::clamp(steps, 0, 32767));
}

void MainWindow::SpecialEffectsCommand(bool slow) {
  EffectSettings e = Effects();
  SpecialEffectsDialog dialog(
      slow ? SpecialEffectsDialog::List::kSlow : SpecialEffectsDialog::List::kFast, e,
      [](int code, QSize size, qreal ratio) { return CardFace(code, size, ratio); },
      [this](QSize size, qreal ratio) { return CardBack(options_.Cardback, size, ratio); },
      [this] { return game_->Uniform(); }, this);
  ExecDialog(dialog);
  options_.game.wipe_no = e.WipeNo;
  options_.SizeFactor = e.SizeFactor;
  options_.DelayFactor = e.DelayFactor;
  options_.FastEffects = e.FastEffects ? -1 : 0;
  options_.SlowEffects = e.SlowEffects ? -1 : 0;
}

void MainWindow::SelectGameCommand(GameId n) {
  if (running_ > 0) return;  // a round under way keeps its game
  Run([this, n] { game_->SelectGame(n, /*speak=*/true); });
}

void MainWindow::NewGameCommand() {
  if (running_ > 0) return;  // the procedure under way would go on in the new game
  Run([this] { game_->NewGame(); });
}

void MainWindow::SaveAsCommand() {
  const QString path = prompts.choose_file(true);
  if (path.isEmpty()) return;
  std::string error;
  ShowOptions();
  if (!SaveGameFile(path.toStdString(), RecordOfGame(*game_, options_, LayoutName()), &error)) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", "SaveAs: " + Q(error));
    return;
  }
  game_file_ = path;
}

void MainWindow::SaveGameCommand() {
  if (game_file_.isEmpty()) {
    SaveAsCommand();
    return;
  }
  std::string error;
  ShowOptions();
  if (!SaveGameFile(game_file_.toStdString(), RecordOfGame(*game_, options_, LayoutName()), &error)) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", "Save Game: " + Q(error));
  }
}

void MainWindow::LoadGameCommand() {
  if (running_ > 0) return;
  const QString path = prompts.choose_file(false);
  if (path.isEmpty()) return;
  LoadGameFrom(path);
}

void MainWindow::LoadGameFrom(const QString& path) {
  GameRecord record;
  std::string error;
  GameFileStatus status = LoadGameFile(path.toStdString(), &record, &error);
  if (status == GameFileStatus::kEmpty) {
    // An empty file chosen for loading receives the running game, and is then loaded.
    ShowOptions();
    if (!SaveGameFile(path.toStdString(), RecordOfGame(*game_, options_, LayoutName()), &error)) {
      ShowMessage(QMessageBox::Warning, "Tarvolin", "Load Game: " + Q(error));
      return;
    }
    status = LoadGameFile(path.toStdString(), &record, &error);
  }
  if (status != GameFileStatus::kOk) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", "Load Game: " + Q(error));
    return;
  }
  // The window size, then colours, options, jackpot, digit colours, sound option and font.
  if (auto l = LayoutFromName(record.Size); l && *l != layout_) ApplyLayout(*l, false);
  ApplyRecordToOptions(record, options_);
  ApplyColours();
  options_.reading.waves.checked = false;
  ApplyDigitColours();
  if (record.Option == 1 && !SoundOff()) menu_.none->trigger();
  if (record.Option == 3 && !options_.reading.monolog.checked) ClickMonolog(options_.reading);
  if (record.Option == 4) ClickWaves(options_.reading);
  ShowOptions();
  ApplyTextFont();
  Run([&] { ApplyRecordToGame(record, *game_); });
  RepaintCards();
  game_file_.clear();
}

}  // namespace tarvolin
