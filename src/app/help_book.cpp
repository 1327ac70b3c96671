/*
 * Reads a folder of HTML pages into memory as a help book that can be looked up by file name, by
 * key word and by free text. The constructor does all the reading: it turns the pages into topics
 * first and then merges their titles and key words into one sorted index, so the later lookups
 * touch no file. Find and Search hand out pointers into the book's own topic list, which hold only
 * while the book lives.
 */
#include "app/help_book.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

#include "platform/program_folder.h"

namespace tarvolin {
namespace {

// The ampersand comes last, so doubly escaped text loses one level only: "&amp;lt;" ends as "&lt;"
// and not as "<".
QString Unescape(QString s) {
  s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return s;
}

}  // namespace

std::optional<std::string> FindHelpFolder() {
  for (const std::string* base : {&ProgramFolder(), &BuiltDataFolder(), &InstalledDataFolder()}) {
    const std::string folder = *base + "/help";
    if (FindInFolder(folder, "index.html")) return folder;
  }
  return std::nullopt;
}

QString HelpTopicFile(int context) {
  switch (context) {
    case 210:
      return QStringLiteral("menu_file.html");
    case 220:
      return QStringLiteral("menu_payout_table.html");
    case 230:
      return QStringLiteral("menu_sound.html");  // also both event-sound dialogs
    case 240:
      return QStringLiteral("menu_effects.html");
    case 250:
      return QStringLiteral("menu_color.html");
    case 260:
      return QStringLiteral("menu_options.html");
    case 270:
      return QStringLiteral("menu_resize.html");
    case 280:
      return QStringLiteral("menu_help.html");
    default:
      return {};
  }
}

HelpBook::HelpBook(const QString& folder) : folder_(folder) {
  const QDir dir(folder);
  static const QRegularExpression title(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords(
      QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  // The order by file name settles which topic keeps a word that two of them list with equal rank.
  for (const QFileInfo& info :
       dir.entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(file.readAll());
    HelpTopic topic;
    topic.file = info.fileName();
    const auto t = title.match(html);
    topic.title = t.hasMatch() ? Unescape(t.captured(1).trimmed()) : info.completeBaseName();
    if (const auto k = keywords.match(html); k.hasMatch()) {
      // Entities are decoded before the split because they end in the separator itself: "Hold
      // &amp; Draw;Bet" gives two words this way, but three pieces if split first.
      for (const QString& word : Unescape(k.captured(1)).split(';', Qt::SkipEmptyParts)) {
        if (!word.trimmed().isEmpty()) topic.keywords << word.trimmed();
      }
    }
    QTextDocument doc;
    doc.setHtml(html);
    topic.text = doc.toPlainText();
    topics_.push_back(std::move(topic));
  }
  // One entry per word, whatever its letter case and however many topics name it. A word leads
  // to the topic it is the title of, else to one whose title holds it, else to the first topic
  // that lists it; the entry keeps that topic's spelling.
  auto rank = [](const QString& word, const HelpTopic& topic) {
    // A lower rank is better: for the word "Sound", the title "sound" gives 0, "Sound Menu" gives
    // 1 and a title without it gives 2.
    if (topic.title.compare(word, Qt::CaseInsensitive) == 0) return 0;
    return topic.title.contains(word, Qt::CaseInsensitive) ? 1 : 2;
  };
  // Runs parallel to index_, one rank per entry, so both must change together. The sort below ends
  // the pairing, and the ranks are not used after it.
  std::vector<int> ranks;
  auto add = [&](const QString& word, const HelpTopic& topic) {
    const int r = rank(word, topic);
    for (size_t i = 0; i < index_.size(); ++i) {
      if (index_[i].word.compare(word, Qt::CaseInsensitive) != 0) continue;
      if (r < ranks[i]) {
        index_[i] = {word, topic.file};
        ranks[i] = r;
      }
      return;
    }
    index_.push_back({word, topic.file});
    ranks.push_back(r);
  };
  // A title ranks 0 for its own topic, so no key word can take its entry away. Of two equal titles
  // the first one added stays, as only a strictly lower rank replaces an entry.
  for (const HelpTopic& topic : topics_) add(topic.title, topic);
  for (const HelpTopic& topic : topics_) {
    for (const QString& word : topic.keywords) add(word, topic);
  }
  std::stable_sort(index_.begin(), index_.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return QString::compare(a.word, b.word, Qt::CaseInsensitive) < 0;
  });
}

const HelpTopic* HelpBook::Find(const QString& file) const {
  for (const HelpTopic& topic : topics_) {
    if (topic.file.compare(file, Qt::CaseInsensitive) == 0) return &topic;
  }
  return nullptr;
}

std::vector<const HelpTopic*> HelpBook::Search(const QString& query) const {
  const QStringList words = query.simplified().split(' ', Qt::SkipEmptyParts);
  std::vector<const HelpTopic*> found;
  // Without this a blank query would match the whole book, since all_of over no words is true.
  if (words.isEmpty()) return found;
  for (const HelpTopic& topic : topics_) {
    const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
      return topic.text.contains(w, Qt::CaseInsensitive) ||
             topic.title.contains(w, Qt::CaseInsensitive);
    });
    if (all) found.push_back(&topic);
  }
  std::sort(found.begin(), found.end(), [](const HelpTopic* a, const HelpTopic* b) {
    return QString::compare(a->title, b->title, Qt::CaseInsensitive) < 0;
  });
  return found;
}

}  // namespace tarvolin
