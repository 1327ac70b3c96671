// The program's help window: the topic browser with its index, search and contents.
#pragma once

#include <QWidget>
#include <memory>

#include "app/help_book.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace tarvolin {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(std::shared_ptr<const HelpBook> book, QWidget* parent = nullptr);

  // Shows a topic by its file name; false (and the contents instead) when the book lacks it.
  bool ShowTopic(const QString& file);
  // The Index tab with the key-word box focused, and the Search tab with an empty query.
  void ShowIndex();
  void ShowSearch();
  // Fills the search results for `query`, as pressing Enter in the search box does.
  void RunSearch(const QString& query);

  // The file name of the topic on show, "" before the first one.
  QString currentTopic() const;
  const HelpBook& book() const { return *book_; }

 private:
  void Open(const QUrl& url);

  std::shared_ptr<const HelpBook> book_;
  QTabWidget* tabs_ = nullptr;
  QLineEdit* index_box_ = nullptr;
  QListWidget* index_list_ = nullptr;
  QLineEdit* search_box_ = nullptr;
  QListWidget* search_list_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace tarvolin
