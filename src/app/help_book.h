// The help book: its topics read from the help folder, the index of key words and the search.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace tarvolin {

// The folder "help" holding the book's "index.html": beside the program first, then where the
// build put the shipped files, then where they were installed. Nothing when none has it.
std::optional<std::string> FindHelpFolder();

// The topic file of a help context number (the menus' 210 to 280), or "" for an unknown number.
QString HelpTopicFile(int context);

// The topic file of help on help, and of the contents page the index starts from.
inline const QString kHelpOnHelpTopic = QStringLiteral("how_to_use_help.html");
inline const QString kContentsTopic = QStringLiteral("index.html");

struct HelpTopic {
  QString file;   // the file's name within the folder
  QString title;  // its <title>
  QStringList keywords;
  QString text;  // its plain text, for the search
};

class HelpBook {
 public:
  // Reads every .html file of `folder`; an unreadable folder gives an empty book.
  explicit HelpBook(const QString& folder);

  const QString& folder() const { return folder_; }
  const std::vector<HelpTopic>& topics() const { return topics_; }
  const HelpTopic* Find(const QString& file) const;

  // Every key word and every title with the topic it leads to, sorted without regard to case;
  // each word once, whatever its letter case.
  struct IndexEntry {
    QString word;
    QString file;
  };
  const std::vector<IndexEntry>& index() const { return index_; }

  // The topics whose title or text holds every word of `query` (any letter case), by title.
  std::vector<const HelpTopic*> Search(const QString& query) const;

 private:
  QString folder_;
  std::vector<HelpTopic> topics_;
  std::vector<IndexEntry> index_;
};

}  // namespace tarvolin
