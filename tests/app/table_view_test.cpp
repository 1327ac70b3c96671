// The table as the player sees it: drawn by the real window, looked at pixel by pixel.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/window_probe.h"
#include "core/machine_access.h"
#include "effects/led_display.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/speaker_sound_driver.h"
#include "support/cards.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using test::TempFolder;

constexpr int32_t kNavy = 0x800000;  // stored as 0x00BBGGRR
constexpr int32_t kYellow = 0x00FFFF;

bool IsYellow(QRgb p) { return qRed(p) > 180 && qGreen(p) > 180 && qBlue(p) < 110; }

double Lightness(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

// How many pixels of `rect` in `image` satisfy `test`.
int Count(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test) {
  int n = 0;
  const QRect r = rect & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  }
  return n;
}

// The colour most pixels of `rect` have.
QRgb Commonest(const QImage& image, const QRect& rect) {
  std::map<QRgb, int> counts;
  const QRect r = rect & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb best = 0;
  int most = -1;
  for (const auto& [colour, n] : counts) {
    if (n > most) best = colour, most = n;
  }
  return best;
}

using test::C;

class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    test::WriteWholeFile(dir.file("TARVOLIN.INI"),
                         "[Settings]\nBackground=" + std::to_string(kNavy) +
                             "\nPayoutTableText=" + std::to_string(kYellow) + "\nSteps=0\n");
    SetProgramFolder(dir.path().string());
    window = std::make_unique<MainWindow>();
    window->prompts.message = [this](QMessageBox::Icon, const QString& title, const QString& text) {
      messages.push_back((title + ": " + text).toStdString());
    };
    window->prompts.broke_dialog = [] {};
    ASSERT_TRUE(window->Load());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }

  template <typename T>
  T* Find(const char* name) {
    return test::FindNamed<T>(*window, name);
  }
  void Key(char c) { test::TypeAtTable(*window, c); }
  void Stack(std::initializer_list<const char*> cards) {
    PokerMachine& g = window->game();
    int slot = g.deck().DeckPos;
    for (const char* c : cards) Rig(g).deck().cards[slot++] = C(c);
  }
  // The table as it is drawn now, and where a control of it lies in that picture.
  QImage Picture() { return Find<QWidget>("table")->grab().toImage(); }
  QRect Where(QWidget* w) {
    return QRect(w->mapTo(Find<QWidget>("table"), QPoint(0, 0)), w->size());
  }

  TempFolder dir;
  std::unique_ptr<MainWindow> window;
  std::vector<std::string> messages;
};

// The payout colour is for the grid's amounts: the header row and the hand names keep the
// fixed cells' own text, before, during and after a preview has highlighted a name.
TEST_F(Table, PayoutTextColoursOnlyTheAmounts) {
  auto* grid = Find<QTableWidget>("grd_Payout");
  auto check = [&](const char* moment) {
    SCOPED_TRACE(moment);
    const QImage image = grid->viewport()->grab().toImage();
    const PayoutGridView& g = window->game().table().grid;
    for (int r = 0; r < grid->rowCount(); ++r) {
      for (int c = 0; c < grid->columnCount(); ++c) {
        const QRect cell = grid->visualItemRect(grid->item(r, c)).adjusted(1, 1, -1, -1);
        const bool highlighted =
            g.highlight && r >= g.row_from && r <= g.row_to && c >= g.col_from && c <= g.col_to;
        const int yellow = Count(image, cell, IsYellow);
        if (r == 0 || c == 0) {
          EXPECT_EQ(yellow, 0) << "fixed cell " << r << "," << c;
          // Its text stands out from its face.
          const double face = Lightness(Commonest(image, cell));
          EXPECT_GT(Count(image, cell, [&](QRgb p) { return std::abs(Lightness(p) - face) > 100; }),
                    5)
              << "fixed cell " << r << "," << c;
        } else if (!highlighted) {
          EXPECT_GT(yellow, 5) << "amount " << r << "," << c;
        }
      }
    }
  };
  check("at the start");
  Key('+');
  Stack({"JS", "JD", "4C", "7H", "9S", "2S", "3D", "5C", "8H", "KC"});
  Key('d');
  ASSERT_TRUE(window->game().table().grid.highlight);  // the pair of jacks is previewed
  check("during the preview");
  Key('d');  // no card held: a losing hand
  check("after the round");
}

// A navy background stays out of the digit panels and the status bar, and the statistics line
// reads on it.
TEST_F(Table, PanelsKeepTheirFaceAndTheStatisticsLineReadsOnNavy) {
  const QImage image = Picture();
  const QRgb navy = qRgb(0, 0, 128);
  EXPECT_EQ(Commonest(image, QRect(0, 0, 8, 8)), navy);  // the table itself is navy
  for (const char* panel : {"Pan_Pot", "pan_Credits", "Pan_Bet", "Pan_Bottom"}) {
    EXPECT_EQ(Count(image, Where(Find<QWidget>(panel)), [&](QRgb p) { return p == navy; }), 0)
        << panel;
  }
  auto* bottom = Find<QLabel>("Lbl_Bottom");
  ASSERT_FALSE(bottom->text().isEmpty());
  const QRect line = Where(bottom);
  const double face = Lightness(Commonest(image, line));
  EXPECT_GT(Count(image, line, [&](QRgb p) { return std::abs(Lightness(p) - face) > 120; }), 50);
}

// "Progressive Jackpot" is shown whole inside the window at every layout.
TEST_F(Table, JackpotLabelStaysInsideTheWindow) {
  window->findChild<QAction*>("mnuJackpot")->trigger();
  for (Layout layout : {Layout::k640, Layout::k800, Layout::k1024, Layout::k1280}) {
    SCOPED_TRACE(GetLayout(layout).name);
    window->ResizeCommand(layout);
    auto* label = Find<QLabel>("lblJackpot");
    ASSERT_TRUE(label->isVisible());
    const QWidget* table = Find<QWidget>("table");
    EXPECT_TRUE(table->rect().contains(label->geometry())) << label->geometry().right();
    // The wrapped text fits the label's contents.
    const QRect text = label->fontMetrics().boundingRect(
        label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, label->text());
    EXPECT_TRUE(label->contentsRect().contains(text))
        << text.width() << " in " << label->contentsRect().width();
    // No letter touches the window's right edge.
    const QImage image = Picture();
    const QRect edge(image.width() - 2, label->y(), 2, label->height());
    const QRgb background = Commonest(image, edge);
    EXPECT_EQ(Count(image, edge, [&](QRgb p) { return p != background; }), 0);
  }
}

// An amount wider than its display shows its lowest digits, and the whole of it as tooltip.
TEST_F(Table, AWideAmountShowsItsLowestDigitsAndTheWholeAsTooltip) {
  auto* cash = Find<LedDisplay>("Img_Pot");
  Rig(window->game()).hand().Cash = 12345678;
  window->game().ShowDigits();
  std::string shown;
  for (int j = 0; j < cash->positions(); ++j) shown += std::to_string(cash->cell(j).cell % 10);
  EXPECT_EQ(shown, "2345678");
  EXPECT_EQ(cash->toolTip().toStdString(), "$12,345,678");
  Rig(window->game()).hand().Cash = 1000000;  // seven digits fill the display exactly
  window->game().ShowDigits();
  EXPECT_TRUE(cash->toolTip().isEmpty());
  Rig(window->game()).hand().Bet = 5;
  window->game().ShowDigits();
  EXPECT_TRUE(Find<LedDisplay>("Img_Bet")->toolTip().isEmpty());
}

// The colour-depth check passes, but its menu item and settings key stay as they were.
TEST_F(Table, NoColourWarningYetTheItemAndItsKeyStay) {
  EXPECT_TRUE(messages.empty()) << messages[0];
  QAction* item = window->findChild<QAction*>("mnuTurnOffWarning");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(ReadIniString("Settings", "ColorsWarning", dir.file("TARVOLIN.INI")), "-1");
  item->trigger();
  EXPECT_EQ(ReadIniString("Settings", "ColorsWarning", dir.file("TARVOLIN.INI")), "0");
  window->OnSplashOk();  // as when the splash closes, with the warning on
  EXPECT_TRUE(messages.empty());
}

// Calls back at every paint of the objects it is installed on.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<void(QObject*)> on_paint) : on_paint_(std::move(on_paint)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) on_paint_(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> on_paint_;
};

// Hold All shows every HELD on the screen before that card's cue starts, and returns with the
// five cues queued on the speaker, one behind the other, instead of waiting for each to sound.
TEST_F(Table, EachHeldIsOnTheScreenBeforeItsCueAndTheCuesQueue) {
  SpeakerSoundDriver& speaker = SpeakerSoundDriver::Instance();
  Key('+');
  Key('d');
  speaker.CloseSound();  // a silent speaker to start from
  struct Seen {
    bool held = false;
    size_t tones_queued = 0;  // on the speaker when HELD was first painted
  };
  std::array<Seen, kPositions + 1> seen{};
  PaintWatch watch([&](QObject* label) {
    const int i = label->property("index").toInt();
    if (!seen[i].held && static_cast<QLabel*>(label)->text() == "HELD") {
      seen[i] = {true, speaker.voice()->QueuedTones()};
    }
  });
  for (int i = 1; i <= kPositions; ++i) {
    Find<QLabel>(("Lbl_Hand_" + std::to_string(i)).c_str())->installEventFilter(&watch);
  }
  Key('h');
  for (int i = 1; i <= kPositions; ++i) {
    EXPECT_TRUE(seen[i].held) << i;
    // The cues of the cards to its left at most: its own had not started.
    EXPECT_LE(seen[i].tones_queued, 3u * (i - 1)) << i;
  }
  // All five cues are still to be heard (a tone or two may have sounded by now).
  EXPECT_GE(speaker.voice()->QueuedTones(), 13u);
  speaker.CloseSound();
}

// The help window that a dialog's Help button opens takes clicks while the dialog is open; the
// table behind the dialog still does not.
TEST_F(Table, HelpFromADialogCanBeUsedBesideIt) {
  bool ran = false;
  QTimer::singleShot(0, window.get(), [&] {
    ran = true;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName().toStdString(), "frmPCSpeaker");
    dialog->findChild<QPushButton*>("cmdHelp")->click();
    HelpWindow* help = window->help().window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->currentTopic().toStdString(), "menu_sound.html");
    // A click as the window system delivers it, on the help window's Contents button.
    auto* contents = help->findChild<QPushButton*>("cmdContents");
    const QPoint at = contents->mapTo(help, contents->rect().center());
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(help->currentTopic().toStdString(), "index.html");
    // The same click on the table is held back while the dialog is open.
    auto* deal = Find<QPushButton>("btn_BetMore");
    const QPoint bet = deal->mapTo(window.get(), deal->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, bet);
    EXPECT_EQ(window->game().hand().Bet, 0);
    dialog->reject();
  });
  window->findChild<QAction*>("mnuPCSpeakerSounds")->trigger();
  EXPECT_TRUE(ran);
  // With the dialog closed, the help window is still there and the table takes the click.
  ASSERT_NE(window->help().window(), nullptr);
  EXPECT_TRUE(window->help().window()->isVisible());
  auto* bet_more = Find<QPushButton>("btn_BetMore");
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    bet_more->mapTo(window.get(), bet_more->rect().center()));
  EXPECT_EQ(window->game().hand().Bet, 1);
}

}  // namespace
}  // namespace tarvolin
