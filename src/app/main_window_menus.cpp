// The menu tree of the main window and the commands that only flip a check mark.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "core/games.h"
#include "effects/led_digits.h"

namespace tarvolin {

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                             std::function<void()> handler, const QKeySequence& shortcut) {
  auto* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The lambda drops the checked flag that triggered carries, and with the window as context the
  // connection ends when the window does. Items with a null handler get no connection here; their
  // binding, where they have one, takes the click.
  if (handler) connect(action, &QAction::triggered, this, [handler] { handler(); });
  return action;
}

// The field is taken by reference because the binding works on the option itself, so it must live
// as long as the menu; the callers here pass members of options_. The after step is for work that
// has to follow the change of the field.
QAction* MainWindow::AddOption(QMenu* menu, const char* name, const QString& caption, bool& field,
                               std::function<void()> after) {
  QAction* action = AddItem(menu, name, caption, nullptr);
  bindings_.Bind(action, field, std::move(after));
  return action;
}

void MainWindow::BuildMenus() {
  // The name goes on both the menu and its action, so a search by object name finds either. The
  // help context is kept as a property, from 210 for File in steps of ten to 280 for Help.
  auto top = [&](const char* name, const QString& caption, int help_context) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m->setProperty("helpContext", help_context);
    return m;
  };
  auto separator = [&](QMenu* m, const char* name) {
    QAction* s = m->addSeparator();
    s->setObjectName(name);
  };

  QMenu* file = top("mnu_File", "&File", 210);
  AddItem(
      file, "mnu_NewGame", "&New Game", [this] { NewGameCommand(); }, QKeySequence("Ctrl+N"));
  AddItem(
      file, "mnu_SaveGame", "&Save Game", [this] { SaveGameCommand(); }, QKeySequence("Ctrl+S"));
  AddItem(file, "mnu_SaveAs", "Save &As Game...", [this] { SaveAsCommand(); });
  AddItem(file, "mnu_LoadGame", "&Load Game...", [this] { LoadGameCommand(); });
  separator(file, "mnu_ExitSep");
  AddItem(
      file, "mnu_Exit", "E&xit", [this] { ExitCommand(); }, QKeySequence("Ctrl+X"));

  QMenu* payout = menu_.payout = top("mnu_PayoutTable", "&Payout Table", 220);
  // Game numbers start at 1 and include kGameCount. The handler copies g, because the loop
  // variable is gone by the time an item is clicked.
  for (GameId g = 1; g <= kGameCount; ++g) {
    const GameInfo& info = GetGameInfo(g);
    // AddItem wants a null-terminated name, hence the std::string. This temporary lives until the
    // call ends, which is enough because the action keeps its own copy of the name.
    AddItem(payout, std::string(info.menu_item).c_str(),
            QString::fromUtf8(info.menu_caption.data(), info.menu_caption.size()),
            [this, g] { SelectGameCommand(g); });
  }
  separator(payout, "mnuPayoutSep");
  // The jackpot's command turns the option itself.
  menu_.jackpot = AddItem(payout, "mnuJackpot", "&Progressive Jackpot", nullptr);
  // Show only draws the field, since ToggleJackpot turns it. If the binding turned it too, one
  // click would go from off to on and back to off. Double Draw below differs: there the binding
  // turns the option and the callback turns the machine's separate flag.
  bindings_.Show(menu_.jackpot, options_.game.jackpot,
                 [this] { Run([this] { game_->ToggleJackpot(); }); });
  AddItem(payout, "mnuMachineReturn", "&Machine Return...", [this] { MachineReturnCommand(); });

  QMenu* sound = top("mnu_Sound", "&Sound", 230);
  // The tick is the command's to reverse, after it has closed the speaker.
  menu_.none = AddItem(sound, "mnu_None", "None", nullptr);
  // LoadGameFrom triggers this same action for a saved game with option 1, so whatever a click
  // must do has to stay reachable through it.
  bindings_.Show(menu_.none, options_.sound.none_checked, [this] { ClickNoneCommand(); });
  separator(sound, "mnuSepSound6");
  AddItem(sound, "mnuGameEvents", "Game &Events (MIDI/Waves)...", [this] { GameEventsCommand(); });
  AddItem(sound, "mnuPCSpeakerSounds", "Game Events (&PC Speaker Sounds)...",
          [this] { PcSpeakerCommand(); });
  separator(sound, "mnuSepSound4");
  // Qt flips the tick of a checkable action before the handler runs. ShowOptions must therefore
  // follow ClickWaves, so that the tick shows the reading state and not merely the click. The
  // Monologue item works the same way.
  menu_.waves = AddItem(sound, "mnu_Waves", "Read Cards using Wave Files", [this] {
    ClickWaves(options_.reading);
    ShowOptions();
  });
  menu_.waves->setCheckable(true);
  menu_.monolog = AddItem(sound, "mnu_Monolog", "Read Cards using Monologue", [this] {
    ClickMonolog(options_.reading);
    ShowOptions();
  });
  menu_.monolog->setCheckable(true);
  separator(sound, "mnuSepSound");
  // This item is not made checkable, so ShowOptions sets only whether it is enabled and visible.
  menu_.monologue_settings = AddItem(sound, "mnuMonologueSettings", "Monologue &Settings...",
                                     [this] { MonologueSettingsCommand(); });
  separator(sound, "mnuSepSound2");
  menu_.play_midi =
      AddItem(sound, "mnuPlayMIDI", "Play &MIDI Files...", [this] { PlayMidiCommand(); });

  QMenu* effects = menu_.effects = top("mnu_Effects", "&Effects", 240);
  AddItem(effects, "mnu_ExplodingEffect", "&Exploding Effect...",
          [this] { ExplodingEffectCommand(); });
  AddItem(effects, "mnu_SpecialEffects", "Special Effects &1 (Fast)...",
          [this] { SpecialEffectsCommand(false); });
  AddItem(effects, "mnu_SpecialEffects2", "Special Effects &2 (Slow)...",
          [this] { SpecialEffectsCommand(true); });

  QMenu* colour = top("mnu_Color", "&Color", 250);
  // The colour items hand ColourCommand a reference to the field to change. It writes there only
  // if a colour was chosen, and then recolours the whole table.
  AddItem(colour, "mnu_Background", "&Background...",
          [this] { ColourCommand(options_.Background); });
  AddItem(colour, "mnu_Text", "&Text...", [this] { ColourCommand(options_.Text); });
  AddItem(colour, "mnu_POText", "&Payout Table Text...",
          [this] { ColourCommand(options_.PayoutTableText); });
  struct DigitMenu {
    const char* menu;
    const char* caption;
    const char* item;
    int display;
  };
  // Each display gets a submenu with one item per digit colour. For the bet display and i = 0 the
  // item is named mnu_BetColour_0 and calls SetDigitColourCommand(kBetDisplay, 0).
  for (const DigitMenu& d :
       {DigitMenu{"mnu_BetDigitsColour", "Bet Digits Color", "mnu_BetColour", kBetDisplay},
        DigitMenu{"mnu_CreditsDigitsColour", "Credits Digits Color", "mnu_CreditsColour",
                  kCreditsDisplay},
        DigitMenu{"mnu_CashDigitsColour", "Cash Digits Color", "mnu_CashColour", kCashDisplay}}) {
    QMenu* sub = colour->addMenu(d.caption);
    sub->setObjectName(d.menu);
    sub->menuAction()->setObjectName(d.menu);
    for (int i = 0; i < kDigitColourCount; ++i) {
      const std::string name = std::string(d.item) + "_" + std::to_string(i);
      // Here d is copied into the handler, because the list it refers to ends with the loop.
      QAction* a = AddItem(sub, name.c_str(), DigitColourCaption(i),
                           [this, d, i] { SetDigitColourCommand(d.display, i); });
      a->setProperty("index", i);
    }
  }
  separator(colour, "mnuColorSep1");
  AddItem(colour, "mnu_Font", "Text &Font", [this] { FontCommand(); });

  QMenu* options = top("mnu_Options", "&Options", 260);
  menu_.cardback =
      AddItem(options, "mnu_Cardback", "Select Card&back...", [this] { CardbackCommand(); });
  AddOption(options, "mnu_DoubleOrNothing", "&Double or Nothing", options_.game.double_or_nothing);
  // The machine's own Double Draw flag turns beside the check mark.
  AddOption(options, "mnu_DoubleDraw", "Double D&raw", options_.game.double_draw,
            [this] { game_->ToggleDoubleDraw(); });
  AddOption(options, "mnuFlip", "Flip to Cardback Before Draw", options_.game.flip);
  separator(options, "mnuSepStrategy");
  AddOption(options, "mnuShowBestHold", "Show &Best Hold", options_.strategy.show_best_hold,
            [this] { ShowBestHoldCommand(); });
  QAction* hint = AddItem(options, "mnuHint", "&Hint...", [this] { HintCommand(); });
  // AddItem takes a single shortcut, so the pair is set afterwards. Qt shows the first one, the
  // question mark, in the menu.
  hint->setShortcuts({QKeySequence("?"), QKeySequence(Qt::Key_F2)});
  AddOption(options, "mnuTrainer", "&Trainer", options_.strategy.trainer,
            [this] { TrainerCommand(); });
  separator(options, "mnuSepC");
  // This choice is written to the ini file at each change, without waiting for Save Options.
  AddOption(options, "mnuTurnOffWarning", "Turn Off Colors Warning", options_.ColorsWarningOff,
            [this] { WriteColorsWarning(ini_path_, options_.ColorsWarningOff); });
  AddItem(options, "mnuResources", "Monitor &Resources...", [this] { ResourcesCommand(); });
  separator(options, "mnuSepD");
  AddItem(options, "mnu_SaveOptions", "Sa&ve Options", [this] { SaveOptionsCommand(); });
  AddOption(options, "mnu_SaveOptionsOnExit", "Save Options On E&xit", options_.SaveOptionsOnExit);

  QMenu* resize = menu_.resize = top("mnu_Resize", "&Resize", 270);
  // The index i ties each item to its entry in kLayouts, and the layout code relies on that match.
  // No action group keeps the ticks exclusive: ApplyLayout sets them all, and ResizeCommand puts
  // back the tick that Qt removes when the current size is chosen again. LayoutName reads the size
  // from these ticks, so one must stay set.
  for (size_t i = 0; i < kLayouts.size(); ++i) {
    const LayoutInfo& l = kLayouts[i];
    menu_.layouts[i] =
        AddItem(resize, l.menu_item, l.caption, [this, id = l.id] { ResizeCommand(id); });
    menu_.layouts[i]->setCheckable(true);
  }
  separator(resize, "mnuSepR");
  AddItem(resize, "mnu_SaveSize", "&Save Size", [this] { SaveSizeCommand(); });
  AddOption(resize, "mnu_SaveSizeOnExit", "Save Size on E&xit", options_.SaveSizeOnExit);

  QMenu* help = top("mnu_Help", "&Help", 280);
  AddItem(help, "mnu_Index", "&Index", [this] { help_.ShowIndex(); });
  AddItem(help, "mnu_Search", "&Search", [this] { help_.ShowSearch(); });
  AddItem(
      help, "mnu_HowHelp", "&How to Use Help", [this] { help_.ShowHelpOnHelp(); },
      QKeySequence("F1"));
  separator(help, "mnu_AboutSep");
  AddItem(help, "mnu_About", "&About Tarvolin ...", [this] { AboutCommand(); });
}

// Call this after changing option fields directly, since nothing else here redraws the ticks. The
// sound options are shared with the game first, then the bound items are refreshed.
void MainWindow::ShowOptions() {
  options_.ShareSoundWithGame();
  bindings_.Refresh();
  // The reading items draw the reading state.
  for (auto [item, state] : {std::pair{menu_.waves, &options_.reading.waves},
                             std::pair{menu_.monolog, &options_.reading.monolog},
                             std::pair{menu_.monologue_settings, &options_.reading.settings}}) {
    // Calling setChecked does not emit triggered, so drawing the state cannot start ClickWaves or
    // ClickMonolog again.
    if (item->isCheckable()) item->setChecked(state->checked);
    item->setEnabled(state->enabled);
    item->setVisible(state->visible);
  }
}

}  // namespace tarvolin
