/*
 * Drives a real MainWindow through its menu actions, buttons, keys and card clicks, then checks
 * the game state, the widgets and the settings file. The fixture gives each test a fresh temporary
 * program folder and replaces the message, broke and file prompts before Load, so their answers
 * come from its members. Rig gives write access to the running game, which lets tests set the cash
 * or stack the deck and foresee the result. The close during a deal runs with real waits, and the
 * strange settings file has its own fixture because the file must exist before the window loads.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "app/window_probe.h"
#include "core/machine_access.h"
#include "effects/led_display.h"
#include "effects/wipe_view.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "support/cards.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::TempFolder;

using test::C;

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    // The folder is set before the window exists, so that Load reads and writes TARVOLIN.INI in
    // the temporary folder. The prompts are likewise replaced before Load, which may already
    // report something.
    SetProgramFolder(dir.path().string());
    window = std::make_unique<MainWindow>();
    window->prompts.message = [this](QMessageBox::Icon, const QString& title, const QString& text) {
      messages.push_back((title + ": " + text).toStdString());
    };
    window->prompts.broke_dialog = [this] { ++broke; };
    window->prompts.choose_file = [this](bool) { return next_file; };
    ASSERT_TRUE(window->Load());
    // The colour-depth check passes on every display: whatever the start says is kept here.
    start_messages = messages;
    // Emptied so that a test counts only what its own actions report; the start-up messages stay
    // available in start_messages.
    messages.clear();
  }
  // Closes before destroying, so the window goes through its normal unload while the temporary
  // folder is still there.
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }

  template <typename T>
  T* Find(const char* name) {
    return test::FindNamed<T>(*window, name);
  }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  void Key(char c) { test::TypeAtTable(*window, c); }
  // Cards count from 1. A press without a release is enough, so the card must react to the press
  // itself, and sendEvent returns only after it has been handled.
  void ClickCard(int i) {
    QWidget* card = Find<QWidget>(("pic2_" + std::to_string(i)).c_str());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), card->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &press);
  }
  // Overwrites the deck from the next card to be dealt: with eight cards, five make the hand and
  // three are left for the draw. The cards are written over, not swapped, so the same card may
  // also remain further down. There is no bounds check, so the deck must have room from DeckPos
  // on.
  void Stack(std::initializer_list<const char*> cards) {
    PokerMachine& g = window->game();
    int slot = g.deck().DeckPos;
    for (const char* c : cards) Rig(g).deck().cards[slot++] = C(c);
  }
  std::string Text(const char* name) { return Find<QLabel>(name)->text().toStdString(); }
  std::string Caption(const char* name) { return Find<QPushButton>(name)->text().toStdString(); }

  // Declared before window and so destroyed after it, which keeps the folder alive for whatever
  // the window writes on closing.
  TempFolder dir;
  std::unique_ptr<MainWindow> window;
  std::vector<std::string> messages, start_messages;
  int broke = 0;
  // The single answer to both the load and the save prompt. Set it before triggering an action
  // that asks for a name.
  QString next_file;
};

TEST_F(Window, StartsOnAnEmptyFolderAndWritesTheSettingsFile) {
  const std::string ini = dir.file("TARVOLIN.INI");
  // Nothing but Load has run so far, so the file and the values below are what start-up writes
  // into an empty folder. Switches are stored as -1 for on and 0 for off.
  ASSERT_TRUE(std::filesystem::exists(ini));
  for (const char* key : {"SysRes", "GDIRes", "USERRes"})
    EXPECT_EQ(ReadIniInt("Settings", key, ini), 20);
  EXPECT_EQ(ReadIniInt("Sound", "EventsEnabled", ini), 0);
  EXPECT_EQ(ReadIniInt("Sound", "PCSoundsEnabled", ini), -1);
  EXPECT_EQ(ReadIniInt("Sound", "Option", ini), 2);
  EXPECT_EQ(ReadIniString("Events", "Royal Flush - Natural", ini), "royalflu.mid");
  EXPECT_EQ(ReadIniString("PC Speaker Sounds", "Straight", ini), "12   Boogie");
  EXPECT_EQ(window->windowTitle().toStdString(), "Tarvolin - Jacks or Better");
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(window->game().hand().Cash, 1000);
  EXPECT_TRUE(Action("mnu_640X480")->isChecked());
  EXPECT_EQ(window->size().width(), 638);
  // No colour warning on a screen of 16 million colours, with the warning switched on.
  EXPECT_FALSE(Action("mnuTurnOffWarning")->isChecked());
  // The streamed start_messages[0] is evaluated only when the expectation fails, that is when the
  // list has an entry, so the index is never applied to an empty list.
  EXPECT_TRUE(start_messages.empty()) << start_messages[0];
}

TEST_F(Window, ControlsAndMenuItemsCarryTheirNamesAndCaptions) {
  struct Case {
    const char* name;
    const char* caption;
  };
  for (const Case& c : {Case{"btn_HoldAll", "Hold All"}, Case{"btn_DiscardAll", "Discard All"},
                        Case{"btn_BetMore", "Bet  1"}, Case{"btn_BetMax", "Bet Max"},
                        Case{"btn_Hold_3", "Hold"}, Case{"btn_Deal", "Deal"}}) {
    EXPECT_EQ(Caption(c.name), c.caption);
  }
  for (const Case& c : {Case{"Lbl_Bet", "Bet"}, Case{"Lbl_Credits", "Credits"},
                        Case{"Lbl_Cash", "Cash"}, Case{"lblJackpot", "Progressive Jackpot"}}) {
    EXPECT_EQ(Text(c.name), c.caption);
  }
  for (const char* name :
       {"Pan_Grid", "grd_Payout", "Lbl_DoubleDown", "Pan_Bet", "pan_Credits", "Pan_Pot",
        "Pan_Bottom", "Lbl_Bottom", "Picture1", "Pan3D_Hand_1", "pic1_5", "Lbl_Wild_2",
        "Lbl_Hand_4", "Img_Pot", "Img_Bet", "Img_Credits"}) {
    EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
  }
  EXPECT_NE(window->findChild<QTimer*>("tmr_Game"), nullptr);
  EXPECT_NE(window->findChild<QTimer*>("tmr_Jackpot"), nullptr);
  // An empty shortcut means that the item must have none, not that the shortcut is left unchecked.
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  for (const Item& i :
       {Item{"mnu_NewGame", "&New Game", "Ctrl+N"}, Item{"mnu_SaveGame", "&Save Game", "Ctrl+S"},
        Item{"mnu_Exit", "E&xit", "Ctrl+X"}, Item{"mnu_HowHelp", "&How to Use Help", "F1"},
        Item{"mnuJokerWild", "Joke&r Wild", ""}, Item{"mnuJackpot", "&Progressive Jackpot", ""},
        Item{"mnu_DoubleDraw", "Double D&raw", ""}, Item{"mnu_1280X1024", "1280 x 1024", ""},
        Item{"mnu_CashColour_4", "Purple", ""}, Item{"mnu_About", "&About Tarvolin ...", ""},
        Item{"mnuPlayMIDI", "Play &MIDI Files...", ""}}) {
    QAction* a = Action(i.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text().toStdString(), i.caption);
    EXPECT_EQ(a->shortcut().toString().toStdString(), i.shortcut) << i.name;
  }
  // No item is ticked at design; start-up ticks the layout only.
  for (QAction* a : window->findChildren<QAction*>()) {
    if (a->objectName() != "mnu_640X480") {
      EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    }
  }
  EXPECT_EQ(window->menuBar()->actions().size(), 8);
}

TEST_F(Window, PlaysARoundWithButtonsKeysAndCardClicks) {
  Find<QPushButton>("btn_BetMore")->click();
  EXPECT_EQ(window->game().hand().Bet, 1);
  EXPECT_EQ(Find<LedDisplay>("Img_Bet")->cell(3).cell, 1);  // the bet digits show "1"
  // The bet takes the cash from 1000 to 999. Both jacks are held, one by key and one by click, and
  // the draw replaces the other three cards with 2S, KC and 8D. The pair of jacks pays 1, which
  // brings the cash back to 1000.
  Stack({"JS", "JD", "4C", "7H", "9S", "2S", "KC", "8D"});
  Key('d');
  EXPECT_EQ(Caption("btn_Deal"), "Draw");
  EXPECT_FALSE(Action("mnu_PayoutTable")->isEnabled());
  Key('1');
  ClickCard(2);
  // The caption names what the next press would do, so "Discard" marks a card that is held.
  EXPECT_EQ(Caption("btn_Hold_1"), "Discard");
  EXPECT_EQ(Caption("btn_Hold_2"), "Discard");
  EXPECT_EQ(Text("Lbl_Hand_2"), "HELD");
  Find<QPushButton>("btn_Deal")->click();
  EXPECT_EQ(Text("Lbl_DoubleDown"), "You Win!");
  EXPECT_EQ(window->game().hand().Cash, 1000);
  EXPECT_EQ(Caption("btn_Deal"), "Deal");
  // The finished round leaves Deal disabled, and the last key press of this test relies on that.
  EXPECT_FALSE(Find<QPushButton>("btn_Deal")->isEnabled());
  EXPECT_TRUE(Action("mnu_PayoutTable")->isEnabled());
  // The 34 characters end just after "DoubleDowns Won:", so the numbers that follow are not
  // compared.
  EXPECT_EQ(Text("Lbl_Bottom").substr(0, 34), "Hands Won: 1/1    DoubleDowns Won:");
  // The dealt cards are on the table at their size.
  EXPECT_EQ(Find<WipeView>("pic2_1")->image().size(), QSize(72, 100));
  EXPECT_FALSE(window->game().hand().FaceDown[3]);
  // A key for a disabled control does nothing.
  Key('d');
  EXPECT_TRUE(window->game().round().ReadyToDeal);
}

TEST_F(Window, DoubleDrawAndDoubleOrNothingThroughTheMenusAndButtons) {
  Action("mnu_DoubleDraw")->trigger();
  Action("mnu_DoubleOrNothing")->trigger();
  EXPECT_TRUE(Action("mnu_DoubleDraw")->isChecked());
  Key('-');
  // Two pairs on the largest bet of 5 make a pot of 10. Key 'h' holds the whole hand, so the two
  // draws change nothing and the offer is from 10 to 20.
  Stack({"KS", "KD", "4C", "4H", "9S"});
  Key('d');
  Key('h');
  Key('d');
  EXPECT_EQ(Caption("btn_Deal"), "Draw #2");
  Key('d');
  EXPECT_EQ(Text("Lbl_DoubleDown"), "Double or Nothing from 10 to 20. Yes or No?");
  EXPECT_EQ(Caption("btn_Hold_2"), "YES");
  EXPECT_FALSE(Find<QPushButton>("btn_Hold_1")->isVisible());
  // These go on top of what is left of the deck for the doubling round. Card 2 is the 8D, which
  // wins and raises the pot to 20. Refusing the next offer pays it out: 1000 - 5 + 20 = 1015.
  Stack({"7S", "8D", "2C", "3C", "4C"});
  Find<QPushButton>("btn_Hold_2")->click();
  EXPECT_EQ(Caption("btn_Hold_3"), "Pick Me!");
  ClickCard(2);
  EXPECT_EQ(Text("Lbl_DoubleDown"), "Double or Nothing from 20 to 40. Yes or No?");
  Find<QPushButton>("btn_Hold_4")->click();
  EXPECT_EQ(window->game().hand().Cash, 1015);
}

TEST_F(Window, SwitchesGamesFromThePayoutTableMenu) {
  Action("mnu_JokersWild")->trigger();
  EXPECT_EQ(window->windowTitle().toStdString(), "Tarvolin - Jokers Wild");
  // The pointer is kept across the switch back to Jacks, so the payout table must be refilled in
  // place and not replaced by a new widget.
  auto* grid = Find<QTableWidget>("grd_Payout");
  EXPECT_EQ(grid->rowCount(), 11);
  // Rows count from 0, so row 10 is the last of the eleven. The deck grows from 52 to 54 cards for
  // the two jokers.
  EXPECT_EQ(grid->item(10, 0)->text().toStdString(), "Two Pairs / Kings or Better");
  EXPECT_EQ(window->game().deck().DeckSize, 54);
  Action("mnu_Jacks")->trigger();
  EXPECT_EQ(grid->rowCount(), 10);
  EXPECT_EQ(window->game().deck().DeckSize, 52);
}

TEST_F(Window, SavesAndLoadsGamesWithOneMoreHandPlayed) {
  Rig(window->game()).hand().Cash = 777;
  Rig(window->game()).stats().HandsPlayed = 4;
  next_file = QString::fromStdString(dir.file("one.pok"));
  Action("mnu_SaveGame")->trigger();  // asks for a name the first time
  EXPECT_EQ(window->game_file(), next_file);
  ASSERT_TRUE(std::filesystem::exists(dir.file("one.pok")));
  // Changed between the two saves so that the file tells which one it holds. The second save
  // overwrites one.pok with 5, and the load below therefore gives 5 and not 777.
  Rig(window->game()).hand().Cash = 5;
  next_file = QString::fromStdString(dir.file("other.pok"));
  Action("mnu_SaveGame")->trigger();  // writes to the same file without asking
  EXPECT_FALSE(std::filesystem::exists(dir.file("other.pok")));
  next_file = QString::fromStdString(dir.file("one.pok"));
  Action("mnu_LoadGame")->trigger();
  EXPECT_EQ(window->game().hand().Cash, 5);
  // Saved as 4 and read back as 5, because loading a game counts one more hand.
  EXPECT_EQ(window->game().stats().HandsPlayed, 5);
  // A load forgets the current file name, unlike a save, which keeps it for the next one.
  EXPECT_TRUE(window->game_file().isEmpty());
  // A damaged file changes nothing and says why.
  test::WriteWholeFile(dir.file("bad.pok"), "1,2,3\r\n");
  next_file = QString::fromStdString(dir.file("bad.pok"));
  Action("mnu_LoadGame")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Tarvolin: Load Game: Input past end of file");
  EXPECT_EQ(window->game().hand().Cash, 5);
  // An empty file receives the running game.
  test::WriteWholeFile(dir.file("empty.pok"), "");
  next_file = QString::fromStdString(dir.file("empty.pok"));
  // Here the Load command writes: the file starts with the cash of 5 that the running game still
  // has after the failed load.
  Action("mnu_LoadGame")->trigger();
  EXPECT_EQ(test::ReadWholeFile(dir.file("empty.pok")).substr(0, 4), "5,0,");
}

// Each option lives once: a menu click writes it where the game reads it, and a loaded game
// sets it and the check mark together.
TEST_F(Window, OptionItemsShowAndWriteTheOneCopyTheGameReads) {
  // A reference, not a copy, so the checks below see each change without fetching the options
  // again.
  const OptionsModel& o = window->options();
  Action("mnuFlip")->trigger();
  EXPECT_TRUE(o.game.flip);
  EXPECT_TRUE(window->game().options().flip);
  EXPECT_EQ(&window->game().options(), &o.game);
  Action("mnuJackpot")->trigger();
  EXPECT_TRUE(o.game.jackpot);
  EXPECT_TRUE(Action("mnuJackpot")->isChecked());
  EXPECT_TRUE(window->game().table().jackpot_timer_enabled);
  // One click must set the flag in the sound options and the one in the game options; the second
  // click clears the check mark before the game is saved.
  Action("mnu_None")->trigger();
  EXPECT_TRUE(o.sound.none_checked);
  EXPECT_TRUE(o.game.sound_none);
  EXPECT_TRUE(Action("mnu_None")->isChecked());
  Action("mnu_None")->trigger();
  EXPECT_FALSE(Action("mnu_None")->isChecked());

  next_file = QString::fromStdString(dir.file("options.pok"));
  Action("mnu_SaveAs")->trigger();
  // The file holds flip and jackpot on and double-or-nothing off. These three clicks turn each one
  // round, so the load has to change all three back, both in the options and in the check marks.
  Action("mnuFlip")->trigger();
  Action("mnuJackpot")->trigger();
  Action("mnu_DoubleOrNothing")->trigger();
  EXPECT_FALSE(o.game.flip || o.game.jackpot);
  EXPECT_TRUE(o.game.double_or_nothing);
  Action("mnu_LoadGame")->trigger();
  EXPECT_TRUE(o.game.flip && o.game.jackpot);
  EXPECT_FALSE(o.game.double_or_nothing);
  EXPECT_TRUE(Action("mnuFlip")->isChecked());
  EXPECT_TRUE(Action("mnuJackpot")->isChecked());
  EXPECT_FALSE(Action("mnu_DoubleOrNothing")->isChecked());
}

TEST_F(Window, LayoutsScaleFromTheDesignAndComeBackTheSame) {
  // The heights of the window sizes are 0 because only the width is compared; card sizes are
  // compared in full.
  struct Case {
    const char* item;
    Layout layout;
    QSize window;
    QSize card;
  };
  std::map<std::string, QRect> first_1024;
  // The 1024 x 768 layout comes first and last with three others between. If sizes were scaled
  // from the previous layout and not from the design, rounding would build up and the last pass
  // would differ from the first.
  for (const Case& c : {Case{"mnu_1024X768", Layout::k1024, {1021, 0}, {116, 160}},
                        Case{"mnu_640X480", Layout::k640, {638, 0}, {72, 100}},
                        Case{"mnu_800X600", Layout::k800, {798, 0}, {90, 125}},
                        Case{"mnu_1280X1024", Layout::k1280, {1276, 0}, {144, 214}},
                        Case{"mnu_1024X768", Layout::k1024, {1021, 0}, {116, 160}}}) {
    window->ResizeCommand(c.layout);
    EXPECT_TRUE(Action(c.item)->isChecked());
    EXPECT_EQ(window->width(), c.window.width()) << c.item;
    for (int i = 1; i <= 5; ++i) {
      auto* card = Find<WipeView>(("pic2_" + std::to_string(i)).c_str());
      EXPECT_EQ(card->size(), c.card) << c.item;
      EXPECT_EQ(card->image().size(), c.card) << c.item;
    }
    // Keyed by object name, so widgets that share a name, or have none, share one entry and the
    // last one found fills it. A widget missing on the last pass yields an empty rectangle and
    // fails the comparison, unless its name is skipped.
    std::map<std::string, QRect> geometry;
    for (QWidget* w : window->findChildren<QWidget*>())
      geometry[w->objectName().toStdString()] = w->geometry();
    if (first_1024.empty() && std::string(c.item) == "mnu_1024X768") {
      first_1024 = geometry;
    } else if (std::string(c.item) == "mnu_1024X768") {
      for (const auto& [name, rect] : first_1024) {
        // The 1024 x 768 command empties the unused "WILD" markers rather than sizing them.
        if (name.rfind("Lbl_Wild", 0) == 0) continue;
        EXPECT_EQ(geometry[name], rect) << name;
      }
    }
  }
  // The cards of a 1024 x 768 layout are not the design's cards stretched.
  EXPECT_GT(Find<QWidget>("Pan3D_Hand_5")->geometry().right(), 700);
}

TEST_F(Window, ColoursAndDigitColoursApplyAtOnce) {
  window->prompts.choose_colour = [](const QColor&) {
    return std::optional<QColor>(QColor(10, 20, 30));
  };
  Action("mnu_Background")->trigger();
  // Colours are stored with red in the lowest byte, then green, then blue: 10 + 20 * 256 + 30 *
  // 65536 = 1971210.
  EXPECT_EQ(window->options().Background, 10 | (20 << 8) | (30 << 16));
  EXPECT_EQ(Find<QWidget>("table")->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(Find<QWidget>("Pan3D_Hand_1")->palette().color(QPalette::Window), QColor(10, 20, 30));
  // The pot panel has a colour of its own and must not follow the table's background.
  EXPECT_NE(Find<QWidget>("Pan_Pot")->palette().color(QPalette::Window), QColor(10, 20, 30));
  Action("mnu_CreditsColour_4")->trigger();
  EXPECT_EQ(Find<LedDisplay>("Img_Credits")->element(), 1);
  EXPECT_EQ(Find<LedDisplay>("Img_Credits")->row(), 1);
  // Each display has its own digit colour, so a change to the credits must leave the pot alone.
  EXPECT_EQ(Find<LedDisplay>("Img_Pot")->row(), 0);
  window->prompts.choose_colour = [](const QColor&) { return std::optional<QColor>(); };
  Action("mnu_Text")->trigger();  // Cancel changes nothing
  // The value from start-up, still in place after the cancelled choice. It lies above the largest
  // int32_t, so the cast turns it into -2147483640, which is how the option holds it.
  EXPECT_EQ(window->options().Text, static_cast<int32_t>(0x80000008u));
}

TEST_F(Window, GoingBrokeShowsTheDialogAndStartsAgain) {
  // A cash of 1 is spent by the one bet. Nothing is held, so the draw takes five new cards, which
  // is why ten are stacked. Neither five makes a pair, straight or flush, the cash ends at 0, the
  // dialog appears once and the game starts again with 1000.
  Rig(window->game()).hand().Cash = 1;
  Key('+');
  Stack({"2S", "4D", "6C", "8H", "TS", "3S", "5D", "7C", "9H", "KS"});
  Key('d');
  Key('d');
  EXPECT_EQ(broke, 1);
  EXPECT_EQ(window->game().hand().Cash, 1000);
}

TEST_F(Window, ExitSavesTheOptionsWhenAsked) {
  Action("mnu_SaveOptionsOnExit")->trigger();
  // Changed after start-up, so the -1 read below shows that a choice of this session reached the
  // file. The file is read after Exit but before the window object is destroyed.
  Action("mnu_DoubleDraw")->trigger();
  Action("mnu_Exit")->trigger();
  const std::string ini = dir.file("TARVOLIN.INI");
  EXPECT_EQ(ReadIniString("Settings", "SaveOptionsOnExit", ini), "-1");
  EXPECT_EQ(ReadIniString("Settings", "DoubleDraw", ini), "-1");
  EXPECT_EQ(ReadIniInt("Settings", "Steps", ini), 200);
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// Checks that a close arriving in the middle of a deal is put off and not lost. The window must
// not unload under a deal that is still running on the call stack.
TEST_F(Window, ClosingDuringADealWaitsForTheDealAndStillUnloads) {
  Action("mnu_SaveSizeOnExit")->trigger();
  // Real waits for this test: the close arrives while the deal waits between two cards.
  ::unsetenv("TARVOLIN_INSTANT");
  Key('+');
  bool closed_during_deal = false;
  // Started before the key because Key returns only when the deal is over. The timer therefore has
  // to fire from the events handled during the deal's waits, and closed_during_deal is checked
  // before any other event processing. With the window as context object, the call is dropped if
  // the window is destroyed first.
  QTimer::singleShot(300, window.get(), [&] {
    closed_during_deal = !window->game().round().ReadyToDeal || window->game().hand().LastPos < 5;
    window->close();
  });
  Key('d');
  ::setenv("TARVOLIN_INSTANT", "1", 1);
  EXPECT_TRUE(closed_during_deal);
  // The deal ran to its end, quickly, and the close followed it.
  EXPECT_EQ(window->game().hand().LastPos, 5);
  // Lets the postponed close run before the window is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  // Written on unload because Save Size On Exit was ticked, so the late close went through the
  // normal exit writes.
  EXPECT_EQ(ReadIniString("Settings", "Resize", dir.file("TARVOLIN.INI")), "640X480");
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// A hand-edited settings file with nonsense in every key still starts a playable game.
class WindowOnAStrangeSettingsFile : public ::testing::Test {
 protected:
  // Starts the application only. The test writes the settings file first and then makes its own
  // window, as Load reads the file.
  void SetUp() override { test::TestApp(); }
  TempFolder dir;
};

TEST_F(WindowOnAStrangeSettingsFile, StartsWithTheDefaults) {
  // Mixes numbers out of range, text where a number belongs, an unknown font and a line without
  // "=". Some numbers are pulled to the nearest limit, such as WipeNo from 9999 to 63 and
  // SizeFactor from -4 to 1, while others fall back to the default, such as Steps from -1 to 200.
  test::WriteWholeFile(
      dir.file("TARVOLIN.INI"),
      "[Settings]\nResize=huge\nCardback=999\nWipeNo=9999\nSizeFactor=-4\nCash=-5\n"
      "Bets=77\nFont=No Such Font At All\nBackground=zzz\nSteps=-1\nDoubleDraw=abc\n"
      "[Sound]\nOption=77\nVolume=-3\n[Events]\nFlush=<None>\n"
      "this line is no entry\n");
  SetProgramFolder(dir.path().string());
  MainWindow window;
  window.prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
  ASSERT_TRUE(window.Load());
  const OptionsModel& o = window.options();
  EXPECT_EQ(window.layout(), Layout::k640);
  EXPECT_EQ(o.Cardback, 12);  // clamped to the backs there are
  EXPECT_EQ(o.game.wipe_no, 63);
  EXPECT_EQ(o.SizeFactor, 1);
  EXPECT_EQ(o.CashColour, 0);
  EXPECT_EQ(o.BetColour, 8);
  EXPECT_EQ(o.Background, 0x008000);
  EXPECT_EQ(o.Steps, 200);
  EXPECT_EQ(o.Font, "Arial");
  const std::string ini = dir.file("TARVOLIN.INI");
  EXPECT_EQ(ReadIniString("Settings", "Font", ini), "Arial");  // written at once
  EXPECT_EQ(ReadIniInt("Sound", "Option", ini), 2);
  EXPECT_EQ(ReadIniString("Events", "Flush", ini), "<None>");  // the player's choice stays
  // And the game plays.
  window.game().BetOne();
  // The first call deals and the second draws, so ReadyToDeal shows that a whole round was
  // completed.
  window.game().DealOrDraw();
  window.game().DealOrDraw();
  EXPECT_TRUE(window.game().round().ReadyToDeal);
  // Closed by hand because this fixture has no TearDown that does it.
  window.close();
}

}  // namespace
}  // namespace tarvolin
