// The main window frm_Tarvolin: the table's controls and menus, drawn from the game's state.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/help.h"
#include "app/layout.h"
#include "app/option_bindings.h"
#include "core/game_host.h"
#include "core/poker_machine.h"
#include "core/strategy_advice.h"
#include "effects/effect_settings.h"
#include "effects/wipe_engine.h"
#include "options/options_model.h"
#include "sound/event_sounds.h"
#include "sound/speech_menu.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tarvolin {

class HintWindow;
class LedDisplay;
class MachineReturnDialog;
class Panel3D;
class StrategyAdvisor;
class PlayMidiDialog;
class WipeView;
class SpeechEngine;

class MainWindow : public QMainWindow, public GameHost {
  Q_OBJECT

 public:
  // What the window asks of the person in front of it. Tests replace these, so that no modal
  // dialog waits for a click that never comes.
  struct Ports {
    // A file name for loading (save = false) or saving; "" for Cancel.
    std::function<QString(bool save)> choose_file;
    std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)> message;
    // A colour, preset to `initial`; nothing for Cancel.
    std::function<std::optional<QColor>(const QColor& initial)> choose_colour;
    // A font face; nothing for Cancel.
    std::function<std::optional<QString>(const QString& current)> choose_font;
    // Shows the broke dialog and returns when it is closed.
    std::function<void()> broke_dialog;
  };

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up sequence. Returns false when it failed; the message has been shown then.
  // With a splash window, the window waits for its OK before it takes input (OnSplashOk);
  // without one it is ready at once.
  bool Load(class SplashWindow* splash = nullptr);
  // The splash window's OK: the table opens for play.
  void OnSplashOk();
  // Brings the window to the front, restored if minimised (a second copy was started).
  void BringToFront();

  PokerMachine& game() { return *game_; }
  const OptionsModel& options() const { return options_; }
  Layout layout() const { return layout_; }
  const std::string& ini_path() const { return ini_path_; }
  Ports prompts;

  // --- GameHost.
  void Delay(double seconds) override;
  double Now() override;
  bool Hurry() override { return closing_; }
  void ShowCardFace(int pos, CardCode code) override;
  void ShowCardBack(int pos) override;
  void PlayEventSound(const std::string& event) override;
  void PlayHoldCue() override;
  void JackpotFanfare() override;
  void ReadCardAloud(CardCode code) override;
  void Say(const std::string& text) override;
  void CheckResources() override;
  void ShowBrokeDialog() override;
  void StateChanged() override;

  // --- Commands of the menus.
  void SelectGameCommand(GameId n);
  void NewGameCommand();
  void SaveGameCommand();
  void SaveAsCommand();
  void LoadGameCommand();
  void LoadGameFrom(const QString& path);
  void ExitCommand();
  void ResizeCommand(Layout layout);
  void SetDigitColourCommand(int display, int index);
  // Background, Text and Payout Table Text: the colour dialog for one of the three colours.
  void ColourCommand(int32_t& stored);
  void FontCommand();
  void SaveOptionsCommand();
  void SaveSizeCommand();
  void CardbackCommand();
  void GameEventsCommand();
  void PcSpeakerCommand();
  void MonologueSettingsCommand();
  void PlayMidiCommand();
  void ExplodingEffectCommand();
  void SpecialEffectsCommand(bool slow);
  void AboutCommand();
  void ResourcesCommand();
  HelpSystem& help() { return help_; }

  // --- Ends from outside the window.
  // A signal or the session's end: open dialogs are dismissed, a running deal, count or pick
  // completes at once, and the window closes through its unload sequence.
  void EndFromOutside();
  // The session manager asks for the data to be kept: the exit writes, now, without ending.
  void CommitExitSettings();
  // The application quits without a close of the window: the unload sequence, unless it ran.
  void UnloadForQuit() { Unload(); }

  // --- The strategy advisor (main_window_strategy.cpp).
  void ShowBestHoldCommand();
  void HintCommand();
  void TrainerCommand();
  void MachineReturnCommand();
  StrategyAdvisor& advisor() { return *advisor_; }
  HintWindow* hint_window() const { return hint_; }
  MachineReturnDialog* return_dialog() const { return return_dialog_; }
  const TrainerTally& trainer_tally() const { return tally_; }

  // The name of the current game file ("" until a save names one).
  const QString& game_file() const { return game_file_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Position {
    Panel3D* panel = nullptr;  // Pan3D_Hand
    WipeView* pic2 = nullptr;
    QLabel* pic1 = nullptr;  // holds the source picture of the effects; never shown
    QLabel* wild = nullptr;  // Lbl_Wild
    QPushButton* hold = nullptr;
    QLabel* hand = nullptr;  // Lbl_Hand
    QLabel* best = nullptr;  // the mark of the best hold's cards
    int shown_face = -1;     // the card code pic2 shows, or -1 for the back
  };

  void BuildControls();
  void BuildStrategyControls();
  void LoadStrategySettings();
  // After every change of the game's state: new decisions are valued, draws judged.
  void FollowStrategy();
  void OnValued(const HoldDecision& decision, const HoldValues& values);
  void RenderStrategy();
  bool StrategyWanted() const;
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   std::function<void()> handler, const QKeySequence& shortcut = {});
  // A checkable item bound to an option.
  QAction* AddOption(QMenu* menu, const char* name, const QString& caption, bool& field,
                     std::function<void()> after = {});

  // Runs a procedure of the game, keeping a close of the window for when it has returned.
  void Run(const std::function<void()>& procedure);

  void ApplyLayout(Layout layout, bool at_start_up);
  void ScaleLayout();
  void SizeCardPanels(bool at_start_up);
  void RepaintCards();
  void FitPayoutGrid();
  void ApplyColours();
  void ApplyTextFont();
  void ApplyDigitColours();
  // The menus show the options again: every check mark, and the reading items' state.
  void ShowOptions();
  void Render();
  void RenderGrid();
  QSize CardSize() const;
  // The device-pixel ratio the card pictures are drawn at: the window's screen's.
  qreal PictureRatio() const;
  // Draws the five cards afresh at the screen's density, each showing what it showed.
  void RedrawCardsAtDensity();
  EffectSettings Effects() const;
  std::string LayoutName() const;
  void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text);
  // Every dialog opens through here: the 3-D look, the exploding window, then modal.
  int ExecDialog(QDialog& dialog);
  void Unload();
  // The settings every exit writes (Save Options and Save Size when ticked), in one write.
  void WriteExitKeys();
  bool SoundOff() const;
  void ClickNoneCommand();

  std::unique_ptr<PokerMachine> game_;
  OptionsModel options_;
  OptionBindings bindings_;
  std::string ini_path_;
  Layout layout_ = Layout::k640;
  bool first_layout_ = true;
  ScaleFactors scale_;
  DealWipeState deal_wipe_;
  QColor last_colour_ = QColor(0, 128, 0);
  QString game_file_;
  int speech_kind_ = 0;
  std::unique_ptr<SpeechEngine> speech_;
  std::unique_ptr<EventSounds> events_;
  // The start-up's sound steps that need to know whether the audio device opened (and, for
  // some, which speech engine there is): run at once when that is known, else in order once it
  // is, so that the window never waits on a sound server that does not answer.
  void WhenAudioProbed(std::function<void(bool has_device)> step, bool needs_speech_engine = false);
  void RunAudioProbedSteps();
  void SetUpReading(bool has_device);
  struct AudioProbedStep {
    bool needs_speech_engine = false;
    std::function<void(bool)> run;
  };
  std::vector<AudioProbedStep> audio_probed_steps_;
  class QTimer* audio_probe_timer_ = nullptr;
  bool audio_probe_grace_used_ = false;
  PlayMidiDialog* play_list_ = nullptr;  // modeless, kept for the whole run
  HelpSystem help_;
  bool three_d_active_ = false;
  // The hold cues queued on the speaker: its session then, and when the last of them ends.
  uint64_t hold_cue_session_ = 0;
  std::chrono::steady_clock::time_point hold_cues_end_{};

  int running_ = 0;       // procedures of the game under way
  bool closing_ = false;  // a close waits for them to return
  bool unloaded_ = false;
  bool ended_from_outside_ =
      false;  // a signal or the session's end: the program ends with the window
  bool loaded_ = false;
  QString settings_notice_;  // a settings file held for the run, said once when play starts

  QWidget* table_ = nullptr;
  std::array<Position, kPositions + 1> pos_;
  QTableWidget* grid_ = nullptr;
  Panel3D* pan_grid_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* deal_ = nullptr;
  QPushButton* hold_all_ = nullptr;
  QPushButton* discard_all_ = nullptr;
  QPushButton* bet_more_ = nullptr;
  QPushButton* bet_max_ = nullptr;
  QLabel* jackpot_label_ = nullptr;
  QLabel* bet_label_ = nullptr;
  QLabel* credits_label_ = nullptr;
  QLabel* cash_label_ = nullptr;
  Panel3D* pan_bet_ = nullptr;
  Panel3D* pan_credits_ = nullptr;
  Panel3D* pan_pot_ = nullptr;
  Panel3D* pan_bottom_ = nullptr;
  QLabel* bottom_ = nullptr;
  QLabel* picture1_ = nullptr;
  LedDisplay* led_bet_ = nullptr;
  LedDisplay* led_credits_ = nullptr;
  LedDisplay* led_cash_ = nullptr;
  QTimer* tmr_game_ = nullptr;
  QTimer* tmr_jackpot_ = nullptr;
  // The bet, credits and cash the LED displays show; nothing before they are first drawn.
  struct ShownDigits {
    int32_t bet, credits, cash;
    friend bool operator==(const ShownDigits&, const ShownDigits&) = default;
  };
  std::optional<ShownDigits> shown_digits_;
  std::map<std::string, QWidget*> controls_;  // by design name, for the layouts
  // The menu items the window reaches after building them.
  struct MenuItems {
    QMenu* payout = nullptr;
    QMenu* effects = nullptr;
    QMenu* resize = nullptr;
    QAction* jackpot = nullptr;
    QAction* none = nullptr;
    QAction* waves = nullptr;
    QAction* monolog = nullptr;
    QAction* monologue_settings = nullptr;
    QAction* play_midi = nullptr;
    QAction* cardback = nullptr;
    std::array<QAction*, kLayouts.size()> layouts{};  // in the order of kLayouts
  } menu_;

  StrategyAdvisor* advisor_ = nullptr;
  DecisionTracker tracker_;
  std::optional<HoldValues> values_;  // of tracker_.current(), once worked out
  HintWindow* hint_ = nullptr;
  MachineReturnDialog* return_dialog_ = nullptr;
  QLabel* trainer_line_ = nullptr;
  std::string trainer_text_;  // the trainer's word on the last draw
  TrainerTally tally_;
  int hands_seen_ = 0;  // the statistics' hands played when last looked at
};

}  // namespace tarvolin
