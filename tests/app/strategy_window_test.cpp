// The strategy advisor through the real window: the best hold's marks, the hint window, the
// trainer's line and tally, the Strategy switches and the machine's return.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "app/main_window.h"
#include "app/strategy_advisor.h"
#include "app/window_probe.h"
#include "core/machine_access.h"
#include "dialogs/hint_window.h"
#include "dialogs/machine_return_dialog.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "support/cards.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::C;

class StrategyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    SetProgramFolder(dir.path().string());
    Open();
  }
  void TearDown() override { Close(); }
  void Open() {
    window = std::make_unique<MainWindow>();
    window->prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
    window->prompts.broke_dialog = [] {};
    ASSERT_TRUE(window->Load());
  }
  void Close() {
    if (window) window->close();
    window.reset();
  }

  template <typename T>
  T* Find(const char* name) {
    return test::FindNamed<T>(*window, name);
  }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  void Key(char c) { test::TypeAtTable(*window, c); }
  void Stack(std::initializer_list<const char*> cards) {
    PokerMachine& g = window->game();
    int slot = g.deck().DeckPos;
    for (const char* c : cards) Rig(g).deck().cards[slot++] = C(c);
  }
  // The worker's answers reach the window.
  void Settle() {
    window->advisor().Wait();
    QCoreApplication::processEvents();
  }
  // Which positions carry the best hold's mark.
  std::string Marks() {
    std::string marks;
    for (int i = 1; i <= 5; ++i) {
      marks += Find<QLabel>(("lbl_Best_" + std::to_string(i)).c_str())->isVisible() ? 'B' : '.';
    }
    return marks;
  }

  test::TempFolder dir;
  std::unique_ptr<MainWindow> window;
};

// Four to a royal beats the paying pair of jacks at $5: the marks sit on the four spades and
// leave the player's holds alone; the draw takes them away.
TEST_F(StrategyWindow, ShowBestHoldMarksTheBestCardsAfterTheDeal) {
  Action("mnuShowBestHold")->trigger();
  Key('-');
  Stack({"TS", "JS", "QS", "KS", "JD", "2C"});
  Key('d');
  Settle();
  EXPECT_EQ(Marks(), "BBBB.");
  EXPECT_EQ(Find<QLabel>("lbl_Best_1")->text(), "BEST");
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(window->game().hand().Held[p], 0) << p;
  EXPECT_FALSE(Find<QLabel>("Lbl_Hand_1")->isVisible());
  // A bigger layout takes the plates along with the cards.
  Find<QAction>("mnu_800X600")->trigger();
  QWidget* panel = Find<QWidget>("Pan3D_Hand_2");
  QLabel* plate = Find<QLabel>("lbl_Best_2");
  EXPECT_GT(panel->width(), 80);  // wider than at 640 x 480
  EXPECT_EQ(plate->width(), panel->width() - 6);
  EXPECT_EQ(plate->geometry().bottom(), panel->height() - 4);
  Key('d');
  EXPECT_EQ(Marks(), ".....");
  // Off: no marks on the next deal.
  Action("mnuShowBestHold")->trigger();
  Key('-');
  Key('d');
  Settle();
  EXPECT_EQ(Marks(), ".....");
}

// With Double Draw the marks come after the deal (valued through both draws) and again after
// the first draw.
TEST_F(StrategyWindow, ShowBestHoldAtBothDrawsOfDoubleDraw) {
  Action("mnu_DoubleDraw")->trigger();
  Action("mnuShowBestHold")->trigger();
  Key('-');
  Stack({"9H", "9C", "4S", "7D", "KC", "9S", "2D", "3H"});
  Key('d');
  Settle();
  EXPECT_EQ(Marks(), "BB...");
  Key('1');
  Key('2');
  Key('d');  // the first draw: 9♠ 2♦ 3♥ come
  Settle();
  EXPECT_EQ(Find<QPushButton>("btn_Deal")->text(), "Draw #2");
  EXPECT_EQ(Marks(), "BBB..");  // three nines
}

TEST_F(StrategyWindow, HintListsTheFiveBestHoldsBestFirst) {
  EXPECT_TRUE(Action("mnuHint")->shortcuts().contains(QKeySequence("?")));
  EXPECT_TRUE(Action("mnuHint")->shortcuts().contains(QKeySequence(Qt::Key_F2)));
  Action("mnuHint")->trigger();
  HintWindow* hint = window->hint_window();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->Rows().isEmpty());
  Key('-');
  Stack({"TS", "JS", "QS", "KS", "JD", "2C"});
  Key('d');
  Settle();
  const QStringList rows = hint->Rows();
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[0].startsWith(QString::fromUtf8("10♠ J♠ Q♠ K♠\t$"))) << rows[0].toStdString();
  double last = 1e9;
  for (const QString& row : rows) {
    const double value = row.section("\t$", 1).toDouble();
    EXPECT_LE(value, last) << row.toStdString();
    last = value;
  }
  // After the draw no hand waits: the list empties.
  Key('d');
  EXPECT_TRUE(hint->Rows().isEmpty());
  // The switch is remembered.
  EXPECT_EQ(ReadIniInt("Strategy", "Hint", window->ini_path()), -1);
}

// A hold worse than the best gets its line after the draw and counts in the tally; the best
// hold does neither.
TEST_F(StrategyWindow, TrainerNamesTheBestHoldAndCountsTheCost) {
  Action("mnuTrainer")->trigger();
  Key('-');
  Stack({"TS", "JS", "QS", "KS", "JD", "2C", "3C", "4C", "5C", "6C"});
  Key('d');
  Settle();
  Key('5');  // keeps the jack of diamonds only
  Key('d');
  QLabel* line = Find<QLabel>("lbl_Trainer");
  EXPECT_TRUE(line->isVisible());
  const std::string text = line->text().toStdString();
  EXPECT_NE(text.find("Best was 10♠ J♠ Q♠ K♠: $"), std::string::npos) << text;
  EXPECT_NE(text.find("; yours $"), std::string::npos) << text;
  EXPECT_NE(text.find(": -$"), std::string::npos) << text;
  EXPECT_EQ(window->trainer_tally().mistakes, 1);
  EXPECT_GT(window->trainer_tally().cost, 1.0);
  EXPECT_NE(Find<QLabel>("Lbl_Bottom")->toolTip().toStdString().find("Trainer: 1 hold worse"),
            std::string::npos);
  // The statistics line itself stays as it was.
  EXPECT_EQ(Find<QLabel>("Lbl_Bottom")->text().toStdString().substr(0, 14), "Hands Won: 0/1");

  // The best hold next time: no line, no count.
  Key('-');
  Stack({"TS", "JS", "QS", "KS", "JD", "2C"});
  Key('d');
  Settle();
  for (char k : {'1', '2', '3', '4'}) Key(k);
  Key('d');
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(window->trainer_tally().mistakes, 1);
}

// A paying hand is no decision of the player's, though the machine enables its controls on the
// way to paying it: drawing five cards into a pair of jacks is one mistake, not two.
TEST_F(StrategyWindow, TrainerJudgesOnlyTheDraws) {
  Action("mnuTrainer")->trigger();
  Key('-');
  Stack({"2C", "5D", "8H", "9S", "KC", "JS", "JD", "3C", "4H", "7S"});
  Key('d');
  Settle();
  Key('d');
  EXPECT_EQ(window->game().hand().HandResult, HAND_PAIR_JACKS);
  EXPECT_EQ(window->trainer_tally().mistakes, 1);
  const std::string line = Find<QLabel>("lbl_Trainer")->text().toStdString();
  EXPECT_EQ(line.find("You Win!   Best was K♣: $"), 0u) << line;
}

TEST_F(StrategyWindow, SwitchesAreRememberedInTheStrategySection) {
  Action("mnuShowBestHold")->trigger();
  Action("mnuTrainer")->trigger();
  EXPECT_EQ(ReadIniInt("Strategy", "ShowBestHold", window->ini_path()), -1);
  EXPECT_EQ(ReadIniInt("Strategy", "Trainer", window->ini_path()), -1);
  Close();
  Open();
  EXPECT_TRUE(Action("mnuShowBestHold")->isChecked());
  EXPECT_TRUE(Action("mnuTrainer")->isChecked());
  Action("mnuTrainer")->trigger();
  EXPECT_EQ(ReadIniInt("Strategy", "Trainer", window->ini_path()), 0);
}

// The exact figures of our Jacks or Better at the start jackpot, the break-even jackpot and the
// plot, all worked out on the dialog's worker.
TEST_F(StrategyWindow, MachineReturnShowsTheFiguresAndThePlot) {
  Action("mnuMachineReturn")->trigger();
  MachineReturnDialog* dialog = window->return_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Figure(4, 0), "computing...");
  dialog->Wait();
  EXPECT_EQ(dialog->Figure(4, 0), "99.5439 %");
  EXPECT_TRUE(dialog->Figure(0, 0).endsWith(" %"));
  EXPECT_LT(dialog->Figure(0, 0).section(' ', 0, 0).toDouble(), 99.5439);
  EXPECT_TRUE(dialog->Figure(4, 1).endsWith(" %"));
  EXPECT_TRUE(dialog->BreakEvenText().startsWith("Break-even jackpot at $5: $"))
      << dialog->BreakEvenText().toStdString();
  EXPECT_FALSE(dialog->BreakEvenText().contains("computing"));
  const QVector<QPointF>& curve = dialog->plot().curve();
  ASSERT_GE(curve.size(), 2);
  EXPECT_EQ(curve.front().x(), 4000);
  EXPECT_LT(curve.front().y(), 100);
  EXPECT_GT(curve.back().y(), 100);  // twice the break-even jackpot pays more than the bet

  // A grown jackpot: the $5 figures follow, the others stay.
  const QString one_dollar = dialog->Figure(0, 0);
  dialog->SetGame(kJacksOrBetter, true, 6000);
  dialog->Wait();
  EXPECT_GT(dialog->Figure(4, 0).section(' ', 0, 0).toDouble(), 99.5439);
  EXPECT_EQ(dialog->Figure(0, 0), one_dollar);
}

// The window may close while the figures are still being worked out: the worker's answers find
// no dialog and go nowhere.
TEST_F(StrategyWindow, ClosesWhileTheReturnIsWorkedOut) {
  Action("mnuMachineReturn")->trigger();
  Action("mnu_DoubleDraw")->trigger();
  ASSERT_NE(window->return_dialog(), nullptr);
  const auto start = std::chrono::steady_clock::now();
  Close();
  QCoreApplication::processEvents();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);
  RecordProperty("close_seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace tarvolin
