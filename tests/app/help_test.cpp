/*
 * Checks the help system against the book in the source tree, and the copy that FindHelpFolder
 * reports for completeness. Tests that need a window go through the fixture's HelpSystem, which
 * opens topics by menu context number, while tests of links, index and search build a HelpBook on
 * the same folder and read its contents directly. Problems reach the tests through the reporter
 * given to SetUp, so an empty message list means nothing was complained of. One small book written
 * to a temporary folder pins down how clashing index words are settled, and one missing folder
 * shows the failure path.
 */
#include "app/help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>
#include <filesystem>

#include "app/help_book.h"
#include "support/qt_app.h"
#include "support/support.h"

namespace tarvolin {
namespace {

const std::string kSourceHelp = std::string(TARVOLIN_SOURCE_DIR) + "/docs/help";
// The context numbers under test. The first test walks this list for both the window and the built
// copy, so a new number is not covered by it until it is added here.
const int kContexts[] = {210, 220, 230, 240, 250, 260, 270, 280};

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the help window is a Qt widget and needs a running QApplication.
    test::TestApp();
    help.SetUp(nullptr, kSourceHelp,
               [this](const QString&, const QString& text) { messages << text; });
  }
  // Closes the window while messages still exists. The list is declared after help and is
  // therefore destroyed before it, and the reporter writes to it.
  void TearDown() override { help.Close(); }

  HelpSystem help;
  QStringList messages;
};

TEST_F(HelpTest, EveryMenuContextOpensItsOwnTopic) {
  QStringList seen;
  for (int context : kContexts) {
    const QString file = HelpTopicFile(context);
    ASSERT_FALSE(file.isEmpty()) << context;
    // Two contexts sharing one file would still open a topic each time, so distinct files are
    // checked separately.
    EXPECT_FALSE(seen.contains(file)) << context;
    seen << file;
    ASSERT_TRUE(help.ShowTopic(context)) << context;
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.window()->currentTopic(), file) << context;
    auto* browser = help.window()->findChild<QTextBrowser*>("txtTopic");
    EXPECT_TRUE(browser->toPlainText().contains("Menu")) << context;
  }
  // The built copy of the book, which the program finds beside its other shipped files, is
  // complete.
  const std::optional<std::string> built = FindHelpFolder();
  // An assertion that ends the test, because the loop below dereferences the result.
  ASSERT_TRUE(built);
  for (int context : kContexts) {
    EXPECT_TRUE(
        std::filesystem::is_regular_file(*built + "/" + HelpTopicFile(context).toStdString()));
  }
  EXPECT_TRUE(messages.isEmpty());
}

// An unknown number returns false yet still opens the window, on the contents page. A caller must
// not read false as "nothing was shown".
TEST_F(HelpTest, UnknownContextShowsTheContents) {
  EXPECT_FALSE(help.ShowTopic(999));
  EXPECT_EQ(help.window()->currentTopic(), "index.html");
  EXPECT_TRUE(help.ShowHelpOnHelp());
  EXPECT_EQ(help.window()->currentTopic(), "how_to_use_help.html");
  help.Close();
  EXPECT_EQ(help.window(), nullptr);
}

TEST_F(HelpTest, EveryLinkOfTheBookLeadsToATopic) {
  const HelpBook book(QString::fromStdString(kSourceHelp));
  // Guards the loop below, which would pass without checking anything if the book loaded no
  // topics.
  ASSERT_GE(book.topics().size(), 15u);
  // Group 1 is the file part and group 2 the anchor: "jackpot.html#top" gives "jackpot.html",
  // while "#top" gives an empty target, which stays on its own page and is skipped. Anchors
  // themselves are not checked, and an href to anything that is not a topic of the book fails.
  static const QRegularExpression link("href=\"([^\"#]*)(#[^\"]*)?\"");
  for (const HelpTopic& topic : book.topics()) {
    QFile file(QString::fromStdString(kSourceHelp) + "/" + topic.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      if (target.isEmpty()) continue;
      EXPECT_NE(book.Find(target), nullptr)
          << topic.file.toStdString() << " -> " << target.toStdString();
    }
    EXPECT_FALSE(topic.title.isEmpty()) << topic.file.toStdString();
  }
}

// The index names each word once: a title and a key word spelt with other capitals, or one
// key word of two topics, make one entry.
TEST_F(HelpTest, TheIndexNamesEachWordOnce) {
  struct Case {
    const char* word;
    const char* file;
  };
  {
    const HelpBook book(QString::fromStdString(kSourceHelp));
    // Comparing neighbours finds repeated words only because the index is sorted without regard to
    // case; IndexAndSearchFindTopics checks that order.
    for (size_t i = 1; i < book.index().size(); ++i) {
      EXPECT_NE(
          QString::compare(book.index()[i - 1].word, book.index()[i].word, Qt::CaseInsensitive), 0)
          << book.index()[i].word.toStdString();
    }
    for (const Case& c :
         {Case{"Color Menu", "menu_color.html"}, Case{"Options Menu", "menu_options.html"},
          Case{"Payout Table Menu", "menu_payout_table.html"},
          Case{"Monitor Resources", "resources.html"}, Case{"Monologue Settings", "speech.html"},
          Case{"New Game", "statistics.html"},
          Case{"Double or Nothing", "double_or_nothing.html"}}) {
      const auto it = std::find_if(book.index().begin(), book.index().end(),
                                   [&](const HelpBook::IndexEntry& e) { return e.word == c.word; });
      ASSERT_NE(it, book.index().end()) << c.word;
      EXPECT_EQ(it->file.toStdString(), c.file) << c.word;
    }
  }
  // The rule on a small book: its title's topic first, then a title holding the word.
  const test::TempFolder dir;
  const std::filesystem::path folder = dir.path();
  // The file is closed when f goes out of scope, so its text is on disk before HelpBook reads the
  // folder. A failed ASSERT in here leaves the lambda only, not the test.
  auto write = [&](const char* name, const char* title, const char* keywords) {
    QFile f(QString::fromStdString((folder / name).string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        QStringLiteral("<html><head><title>%1</title><meta name=\"keywords\" content=\"%2\"></head>"
                       "<body>x</body></html>")
            .arg(title, keywords)
            .toUtf8());
  };
  // "Colour Menu" is a key word of a and b but the title of b, so b wins with the title's
  // spelling. "dealing" stands in a and c, and c wins because its title holds the word, which also
  // brings its spelling "DEALING". "Deal Key" is in neither title, so the entry of a, the first
  // file, stays.
  write("a.html", "Other Things", "colour menu; Deal Key; dealing");
  write("b.html", "Colour Menu", "Colour menu; Background");
  write("c.html", "How Dealing Works", "DEALING; deal key");
  const HelpBook small(QString::fromStdString(folder.string()));
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& e : small.index())
    entries.emplace_back(e.word.toStdString(), e.file.toStdString());
  EXPECT_EQ(entries,
            (std::vector<std::pair<std::string, std::string>>{{"Background", "b.html"},
                                                              {"Colour Menu", "b.html"},
                                                              {"Deal Key", "a.html"},
                                                              {"DEALING", "c.html"},
                                                              {"How Dealing Works", "c.html"},
                                                              {"Other Things", "a.html"}}));
}

TEST_F(HelpTest, IndexAndSearchFindTopics) {
  const HelpBook book(QString::fromStdString(kSourceHelp));
  bool foundKeyword = false;
  for (const auto& entry : book.index()) {
    if (entry.word == "Double Draw") foundKeyword = true;
  }
  EXPECT_TRUE(foundKeyword);
  for (size_t i = 1; i < book.index().size(); ++i) {
    // Equal neighbours pass here, as this checks the order alone; TheIndexNamesEachWordOnce rules
    // out repeats.
    EXPECT_LE(QString::compare(book.index()[i - 1].word, book.index()[i].word, Qt::CaseInsensitive),
              0);
  }

  // Keeps the order of the search results, so comparing with a whole list checks both which topics
  // are found and that no others are.
  auto files = [&](const QString& q) {
    QStringList out;
    for (const HelpTopic* t : book.Search(q)) out << t->file;
    return out;
  };
  EXPECT_TRUE(files("JACKPOT").contains("jackpot.html"));
  EXPECT_EQ(files("deuces wild four deuces"),
            QStringList({"games.html"}));  // every word must occur
  EXPECT_TRUE(files("xyzzy-not-in-the-book").isEmpty());
  EXPECT_TRUE(files("   ").isEmpty());

  ASSERT_TRUE(help.ShowSearch());
  help.window()->RunSearch("Pick Me!");
  auto* list = help.window()->findChild<QListWidget*>("lstSearch");
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Double or Nothing");
  ASSERT_TRUE(help.ShowIndex());
}

// Builds a bare menu bar with the object names of the real one, since MenuHelpContext looks up a
// context by object name. The key event is sent to the submenu itself, so F1 must work there and
// not just on a top-level menu.
TEST_F(HelpTest, F1OnAnOpenMenuShowsThatMenusTopic) {
  QMenuBar bar;
  QMenu* color = bar.addMenu("&Color");
  color->setObjectName("mnu_Color");
  QMenu* digits = color->addMenu("Bet Digits Color");
  digits->setObjectName("mnu_BetDigitsColour");
  QMenu* other = bar.addMenu("&Other");
  other->setObjectName("mnu_Other");
  InstallMenuHelp(bar, help);

  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(digits, &f1);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->currentTopic(), HelpTopicFile(250));

  // Closing first makes window() null again, so the null check after the next F1 proves that
  // nothing was opened.
  help.Close();
  QKeyEvent again(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(other, &again);
  EXPECT_EQ(help.window(), nullptr);  // a menu without a context number opens nothing

  EXPECT_EQ(MenuHelpContext("mnu_File"), 210);
  EXPECT_EQ(MenuHelpContext("mnu_Help"), 280);
  EXPECT_EQ(MenuHelpContext("mnu_NewGame"), 0);
}

// Stands outside the fixture because it needs a folder that does not exist. Each of the two
// requests reports once and opens no window, hence two messages, and Close must cope with having
// no window.
TEST(HelpMissingTest, AMissingBookIsToldNotCrashed) {
  test::TestApp();
  HelpSystem help;
  QStringList messages;
  help.SetUp(nullptr, std::string("/nonexistent/help"),
             [&](const QString& title, const QString& text) {
               EXPECT_EQ(title, "Tarvolin");
               messages << text;
             });
  EXPECT_FALSE(help.ShowTopic(210));
  EXPECT_FALSE(help.ShowIndex());
  EXPECT_EQ(help.window(), nullptr);
  EXPECT_EQ(messages.size(), 2);
  help.Close();
}

}  // namespace
}  // namespace tarvolin
