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
  if (handler) connect(action, &QAction::triggered, this, [handler] { handler(); });
  items_[name] = action;
  return action;
}

QAction* MainWindow::Item(const char* name) const { return items_.at(name); }

void MainWindow::BuildMenus() {
  auto top = [&](const char* name, const QString& caption, int help_context) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m->setProperty("helpContext", help_context);
    menus_[name] = m;
    return m;
  };
  auto separator = [&](QMenu* m, const char* name) {
    QAction* s = m->addSeparator();
    s->setObjectName(name);
    items_[name] = s;
  };
  auto checkable = [](QAction* a) {
    a->setCheckable(true);
    return a;
  };

  QMenu* file = top("mnu_File", "&File", 210);
  AddItem(file, "mnu_NewGame", "&New Game", [this] { NewGameCommand(); }, QKeySequence("Ctrl+N"));
  AddItem(file, "mnu_SaveGame", "&Save Game", [this] { SaveGameCommand(); }, QKeySequence("Ctrl+S"));
  AddItem(file, "mnu_SaveAs", "Save &As Game...", [this] { SaveAsCommand(); });
  AddItem(file, "mnu_LoadGame", "&Load Game...", [this] { LoadGameCommand(); });
  separator(file, "mnu_ExitSep");
  AddItem(file, "mnu_Exit", "E&xit", [this] { ExitCommand(); }, QKeySequence("Ctrl+X"));

  QMenu* payout = top("mnu_PayoutTable", "&Payout Table", 220);
  for (GameId g = 1; g <= kGameCount; ++g) {
    const GameInfo& info = GetGameInfo(g);
    AddItem(payout, std::string(info.menu_item).c_str(), QString::fromUtf8(info.menu_caption.data(), info.menu_caption.size()),
            [this, g] { SelectGameCommand(g); });
  }
  separator(payout, "mnuPayoutSep");
  checkable(AddItem(payout, "mnuJackpot", "&Progressive Jackpot", [this] {
    Run([this] { game_->ToggleJackpot(); });
    Item("mnuJackpot")->setChecked(game_->options().jackpot);
  }));

  QMenu* sound = top("mnu_Sound", "&Sound", 230);
  checkable(AddItem(sound, "mnu_None", "None", [this] {
    // The tick is the command's to reverse, after it has closed the speaker.
    Item("mnu_None")->setChecked(!Item("mnu_None")->isChecked());
    ClickNoneCommand();
  }));
  separator(sound, "mnuSepSound6");
  AddItem(sound, "mnuGameEvents", "Game &Events (MIDI/Waves)...", [this] { GameEventsCommand(); });
  AddItem(sound, "mnuPCSpeakerSounds", "Game Events (&PC Speaker Sounds)...", [this] { PcSpeakerCommand(); });
  separator(sound, "mnuSepSound4");
  checkable(AddItem(sound, "mnu_Waves", "Read Cards using Wave Files", [this] {
    ClickWaves(reading_);
    ApplyGameOptionsToMenu();
  }));
  checkable(AddItem(sound, "mnu_Monolog", "Read Cards using Monologue", [this] {
    ClickMonolog(reading_);
    ApplyGameOptionsToMenu();
  }));
  separator(sound, "mnuSepSound");
  AddItem(sound, "mnuMonologueSettings", "Monologue &Settings...", [this] { MonologueSettingsCommand(); });
  separator(sound, "mnuSepSound2");
  AddItem(sound, "mnuPlayMIDI", "Play &MIDI Files...", [this] { PlayMidiCommand(); });

  QMenu* effects = top("mnu_Effects", "&Effects", 240);
  AddItem(effects, "mnu_ExplodingEffect", "&Exploding Effect...", [this] { ExplodingEffectCommand(); });
  AddItem(effects, "mnu_SpecialEffects", "Special Effects &1 (Fast)...", [this] { SpecialEffectsCommand(false); });
  AddItem(effects, "mnu_SpecialEffects2", "Special Effects &2 (Slow)...", [this] { SpecialEffectsCommand(true); });

  QMenu* colour = top("mnu_Color", "&Color", 250);
  AddItem(colour, "mnu_Background", "&Background...", [this] { BackgroundCommand(); });
  AddItem(colour, "mnu_Text", "&Text...", [this] { TextColourCommand(); });
  AddItem(colour, "mnu_POText", "&Payout Table Text...", [this] { PayoutTextColourCommand(); });
  struct DigitMenu {
    const char* menu;
    const char* caption;
    const char* item;
    int display;
  };
  for (const DigitMenu& d : {DigitMenu{"mnu_BetDigitsColour", "Bet Digits Color", "mnu_BetColour", kBetDisplay},
                             DigitMenu{"mnu_CreditsDigitsColour", "Credits Digits Color", "mnu_CreditsColour", kCreditsDisplay},
                             DigitMenu{"mnu_CashDigitsColour", "Cash Digits Color", "mnu_CashColour", kCashDisplay}}) {
    QMenu* sub = colour->addMenu(d.caption);
    sub->setObjectName(d.menu);
    sub->menuAction()->setObjectName(d.menu);
    menus_[d.menu] = sub;
    for (int i = 0; i < kDigitColourCount; ++i) {
      const std::string name = std::string(d.item) + "_" + std::to_string(i);
      QAction* a = AddItem(sub, name.c_str(), DigitColourCaption(i),
                           [this, d, i] { SetDigitColourCommand(d.display, i); });
      a->setProperty("index", i);
      // The item names outlive this loop in items_; keep the key's storage stable.
      items_.erase(name);
      items_[name] = a;
    }
  }
  separator(colour, "mnuColorSep1");
  AddItem(colour, "mnu_Font", "Text &Font", [this] { FontCommand(); });

  QMenu* options = top("mnu_Options", "&Options", 260);
  AddItem(options, "mnu_Cardback", "Select Card&back...", [this] { CardbackCommand(); });
  // A checkable item has reversed its own check mark by the time its command runs.
  checkable(AddItem(options, "mnu_DoubleOrNothing", "&Double or Nothing", [this] { ApplyGameOptionsToMenu(); }));
  checkable(AddItem(options, "mnu_DoubleDraw", "Double D&raw", [this] {
    game_->ToggleDoubleDraw();
    ApplyGameOptionsToMenu();
  }));
  checkable(AddItem(options, "mnuFlip", "Flip to Cardback Before Draw", [this] { ApplyGameOptionsToMenu(); }));
  separator(options, "mnuSepC");
  checkable(AddItem(options, "mnuTurnOffWarning", "Turn Off Colors Warning", [this] {
    options_.ColorsWarningOff = Item("mnuTurnOffWarning")->isChecked();
    WriteColorsWarning(ini_path_, options_.ColorsWarningOff);
  }));
  AddItem(options, "mnuResources", "Monitor &Resources...", [this] { ResourcesCommand(); });
  separator(options, "mnuSepD");
  AddItem(options, "mnu_SaveOptions", "Sa&ve Options", [this] { SaveOptionsCommand(); });
  checkable(AddItem(options, "mnu_SaveOptionsOnExit", "Save Options On E&xit", nullptr));

  QMenu* resize = top("mnu_Resize", "&Resize", 270);
  for (const LayoutInfo& l : kLayouts) {
    checkable(AddItem(resize, l.menu_item, l.caption, [this, id = l.id] { ResizeCommand(id); }));
  }
  separator(resize, "mnuSepR");
  AddItem(resize, "mnu_SaveSize", "&Save Size", [this] { SaveSizeCommand(); });
  checkable(AddItem(resize, "mnu_SaveSizeOnExit", "Save Size on E&xit", nullptr));

  QMenu* help = top("mnu_Help", "&Help", 280);
  AddItem(help, "mnu_Index", "&Index", [this] { help_.ShowIndex(); });
  AddItem(help, "mnu_Search", "&Search", [this] { help_.ShowSearch(); });
  AddItem(help, "mnu_HowHelp", "&How to Use Help", [this] { help_.ShowHelpOnHelp(); }, QKeySequence("F1"));
  separator(help, "mnu_AboutSep");
  AddItem(help, "mnu_About", "&About Tarvolin ...", [this] { AboutCommand(); });
}

// The game reads the check marks through its options.
void MainWindow::ApplyGameOptionsToMenu() {
  GameOptions& o = game_->options();
  o.double_or_nothing = Item("mnu_DoubleOrNothing")->isChecked();
  o.double_draw = Item("mnu_DoubleDraw")->isChecked();
  o.flip = Item("mnuFlip")->isChecked();
  o.jackpot = Item("mnuJackpot")->isChecked();
  o.sound_none = Item("mnu_None")->isChecked();
  o.layout_640 = Item("mnu_640X480")->isChecked();
  o.wipe_no = options_.WipeNo;
  // The reading items draw the reading state.
  for (auto [name, state] : {std::pair{"mnu_Waves", &reading_.waves}, std::pair{"mnu_Monolog", &reading_.monolog},
                             std::pair{"mnuMonologueSettings", &reading_.settings}}) {
    QAction* a = Item(name);
    if (a->isCheckable()) a->setChecked(state->checked);
    a->setEnabled(state->enabled);
    a->setVisible(state->visible);
  }
  o.read_by_speech = reading_.monolog.checked;
  o.read_by_waves = reading_.waves.checked;
  SyncSoundSwitches();
  options_.DoubleDrawChecked = o.double_draw;
  options_.DoubleOrNothing = o.double_or_nothing;
  options_.Flip = o.flip;
}

}  // namespace tarvolin
