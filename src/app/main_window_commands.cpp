// The main window's dialogs and its menu commands: the game and file commands, and those that
// open a dialog.
#include <QAction>

#include "app/colours.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/resource_monitor.h"
#include "core/version.h"
#include "dialogs/about_box.h"
#include "dialogs/card_back_dialog.h"
#include "dialogs/exploding_effect_dialog.h"
#include "dialogs/game_events_dialog.h"
#include "dialogs/monologue_dialog.h"
#include "dialogs/pc_speaker_dialog.h"
#include "dialogs/play_midi_dialog.h"
#include "dialogs/resources_dialog.h"
#include "dialogs/special_effects_dialog.h"
#include "effects/card_pictures.h"
#include "effects/explode_window.h"
#include "look/look_3d.h"
#include "options/game_file.h"
#include "platform/mci.h"
#include "platform/program_folder.h"
#include "platform/speaker_sound_driver.h"
#include "sound/music_player.h"
#include "sound/speaker_cues.h"
#include "sound/speech_settings.h"
#include "sound/tune_library.h"

namespace tarvolin {

// Modal dialogs here go through ExecDialog, which puts the 3D look on before the dialog runs and
// takes it off afterwards. A handler lends its dialog a local copy or a few callbacks, then writes
// the outcome into options_, in some cases only on Accepted and in others whatever the result.
// Commands that replace the game refuse while running_ is above zero and otherwise work through
// Run. The save commands share game_file_, which SaveAsCommand sets and LoadGameFrom clears.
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
// Options and files.

void MainWindow::SaveOptionsCommand() { SaveOptions(ini_path_, options_); }

void MainWindow::SaveSizeCommand() { SaveSize(ini_path_, LayoutName()); }

// The choice comes back through chosen, not through the dialog's result, so an unchanged number is
// what tells that there is nothing to store or repaint.
void MainWindow::CardbackCommand() {
  const int before = options_.Cardback;
  int chosen = before;
  CardBackDialog::Ports o;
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
  GameEventsDialog dialog(
      SystemMultimedia(), ini_path_, options_.sound.events_enabled,
      [this](int context) { help_.ShowTopic(context); }, this);
  if (ExecDialog(dialog) == QDialog::Accepted) {
    options_.sound.events_enabled = dialog.events_enabled();
  }
  // MIDI stays ready if the events are on or the play list exists. With the events off and no play
  // list, the readiness asked for above is given back.
  KeepMidiReady(options_.sound.events_enabled || play_list_ != nullptr);
}

void MainWindow::PcSpeakerCommand() {
  PcSpeakerDialog::Ports setup;
  setup.ini_path = ini_path_;
  setup.speaker_sounds_enabled = options_.sound.pc_sounds_enabled;
  setup.uniform = [this] { return game_->Uniform(); };
  setup.help = [this](int context) { help_.ShowTopic(context); };
  PcSpeakerDialog dialog(std::move(setup), this);
  if (ExecDialog(dialog) == QDialog::Accepted) {
    options_.sound.pc_sounds_enabled = dialog.SpeakerSoundsEnabled();
  }
}

// The dialog works on a copy of the three speech values, which are stored whatever its result.
// With speech_kind_ 0 it gets a null engine.
void MainWindow::MonologueSettingsCommand() {
  SpeechSettings speech{options_.Volume, options_.Speed, options_.Pitch};
  MonologueDialog dialog(speech, speech_kind_ != 0 ? speech_.get() : nullptr, this);
  ExecDialog(dialog);
  options_.Volume = static_cast<int16_t>(speech.volume);
  options_.Speed = static_cast<int16_t>(speech.speed);
  options_.Pitch = static_cast<int16_t>(speech.pitch);
}

// The play list is built at the first call and shown again later, without ExecDialog. Its 3D look
// is therefore applied once, at creation, and stays on.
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
  // Steps is stored in 16 bits, so the clamp must come before the cast: 40000 becomes 32767, where
  // the bare cast would give -25536.
  options_.Steps = static_cast<int16_t>(std::clamp(steps, 0, 32767));
}

// The flag slow only picks the list shown; the settings of both lists are written back, whatever
// the result. The two switches are stored as -1 for on and 0 for off.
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
  if (!SaveGameFile(path.toStdString(), RecordOfGame(*game_, options_, LayoutName()), &error)) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", "SaveAs: " + Q(error));
    return;
  }
  // The path is kept only after a successful write, so a failed attempt leaves Save Game on the
  // file it had before.
  game_file_ = path;
}

void MainWindow::SaveGameCommand() {
  if (game_file_.isEmpty()) {
    SaveAsCommand();
    return;
  }
  std::string error;
  if (!SaveGameFile(game_file_.toStdString(), RecordOfGame(*game_, options_, LayoutName()),
                    &error)) {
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
    if (!SaveGameFile(path.toStdString(), RecordOfGame(*game_, options_, LayoutName()), &error)) {
      ShowMessage(QMessageBox::Warning, "Tarvolin", "Load Game: " + Q(error));
      return;
    }
    status = LoadGameFile(path.toStdString(), &record, &error);
  }
  // A failed load ends here, before the layout, the options or the game have been touched.
  if (status != GameFileStatus::kOk) {
    ShowMessage(QMessageBox::Warning, "Tarvolin", "Load Game: " + Q(error));
    return;
  }
  // The window size, then colours, options, jackpot, digit colours, sound option and font.
  if (auto l = LayoutFromName(record.Size); l && *l != layout_) ApplyLayout(*l, false);
  ApplyRecordToOptions(record, options_);
  ApplyColours();
  // Cleared first, so that ClickWaves for option 4 below starts from an unticked state.
  options_.reading.waves.checked = false;
  ApplyDigitColours();
  // Triggering None reverses its tick, so it is done only while sound is on; with sound already
  // off it would switch it back on. The check before ClickMonolog serves the same end.
  if (record.Option == 1 && !SoundOff()) menu_.none->trigger();
  if (record.Option == 3 && !options_.reading.monolog.checked) ClickMonolog(options_.reading);
  if (record.Option == 4) ClickWaves(options_.reading);
  // The fields above were changed without a menu click, so the ticks and the game's share of the
  // sound options are brought up to date here.
  ShowOptions();
  ApplyTextFont();
  // The lambda holds the local record by reference, so it must have finished before this function
  // returns.
  Run([&] { ApplyRecordToGame(record, *game_); });
  RepaintCards();
  // With no file remembered, the next Save Game asks for a name instead of writing over the file
  // just loaded.
  game_file_.clear();
}

}  // namespace tarvolin
