/*
 * Lays out a two-pane help viewer, with the index and search lists on the left and the page on the
 * right, and loads only pages that the book knows. Lists and buttons go through ShowTopic with a
 * file name, links inside a page through Open; both look the name up in the book and give the
 * browser a full file address. The topic on show is not stored: it is read back from the browser's
 * source, so it stays right when Back and Forward move through the history.
 */
#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvolin {
namespace {

// List items keep their topic's file name under this role, apart from the text they show.
constexpr int kFileRole = Qt::UserRole;

}  // namespace

HelpWindow::HelpWindow(std::shared_ptr<const HelpBook> book, QWidget* parent)
    : QWidget(parent, Qt::Window), book_(std::move(book)) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Tarvolin Help"));
  resize(820, 560);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("txtTopic"));
  browser_->setSearchPaths({book_->folder()});
  // Links are followed only within the book: nothing outside it is opened from a topic.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Open(url); });

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("cmdContents"));
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  back->setObjectName(QStringLiteral("cmdBack"));
  auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
  forward->setObjectName(QStringLiteral("cmdForward"));
  auto* howTo = new QPushButton(QStringLiteral("&How to Use Help"), this);
  howTo->setObjectName(QStringLiteral("cmdHowHelp"));
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(kContentsTopic); });
  connect(howTo, &QPushButton::clicked, this, [this] { ShowTopic(kHelpOnHelpTopic); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  // From here on the browser's own history decides when the two buttons can be pressed.
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  // The index: every key word, narrowed to the first that starts with what is typed.
  auto* indexPage = new QWidget(this);
  index_box_ = new QLineEdit(indexPage);
  index_box_->setObjectName(QStringLiteral("txtIndex"));
  index_list_ = new QListWidget(indexPage);
  index_list_->setObjectName(QStringLiteral("lstIndex"));
  for (const HelpBook::IndexEntry& entry : book_->index()) {
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(entry.word, index_list_);
    item->setData(kFileRole, entry.file);
  }
  // The index is sorted, so the first hit is the top of the matching group. A text without a match
  // leaves the selection alone, and an emptied box goes back to the first row, as any word starts
  // with the empty text.
  connect(index_box_, &QLineEdit::textChanged, this, [this](const QString& text) {
    for (int i = 0; i < index_list_->count(); ++i) {
      if (index_list_->item(i)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
        index_list_->setCurrentRow(i);
        index_list_->scrollToItem(index_list_->item(i), QAbstractItemView::PositionAtTop);
        return;
      }
    }
  });
  connect(index_box_, &QLineEdit::returnPressed, this, [this] {
    if (QListWidgetItem* item = index_list_->currentItem())
      ShowTopic(item->data(kFileRole).toString());
  });
  auto openItem = [this](QListWidgetItem* item) { ShowTopic(item->data(kFileRole).toString()); };
  connect(index_list_, &QListWidget::itemActivated, this, openItem);
  connect(index_list_, &QListWidget::itemClicked, this, openItem);
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(index_box_);
  indexLayout->addWidget(index_list_);

  auto* searchPage = new QWidget(this);
  search_box_ = new QLineEdit(searchPage);
  search_box_->setObjectName(QStringLiteral("txtSearch"));
  search_box_->setPlaceholderText(QStringLiteral("Words to find, then Enter"));
  search_list_ = new QListWidget(searchPage);
  search_list_->setObjectName(QStringLiteral("lstSearch"));
  connect(search_box_, &QLineEdit::returnPressed, this, [this] { RunSearch(search_box_->text()); });
  connect(search_list_, &QListWidget::itemActivated, this, openItem);
  connect(search_list_, &QListWidget::itemClicked, this, openItem);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(search_box_);
  searchLayout->addWidget(search_list_);

  tabs_ = new QTabWidget(this);
  tabs_->addTab(indexPage, QStringLiteral("&Index"));
  tabs_->addTab(searchPage, QStringLiteral("&Search"));

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 580});

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {contents, back, forward, howTo}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
}

void HelpWindow::Open(const QUrl& url) {
  // A relative link has no scheme and passes, as does a file link; http or mailto links end here.
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return;
  const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
  // Only the last part of the path counts: "../x/menu_file.html#top" is looked up as
  // "menu_file.html", and the fragment is put back on the address built from the book's folder.
  const QString file = QFileInfo(path).fileName();
  if (file.isEmpty() && url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  const HelpTopic* topic = book_->Find(file);
  if (topic == nullptr) return;
  QUrl target = QUrl::fromLocalFile(QDir(book_->folder()).filePath(topic->file));
  if (url.hasFragment()) target.setFragment(url.fragment());
  browser_->setSource(target);
}

// The result is about the page asked for, not about whether some page is shown: falling back to
// the contents gives false, while asking for the contents themselves gives true if the book has
// them.
bool HelpWindow::ShowTopic(const QString& file) {
  const HelpTopic* topic = book_->Find(file);
  if (topic == nullptr) topic = book_->Find(kContentsTopic);
  if (topic != nullptr)
    browser_->setSource(QUrl::fromLocalFile(QDir(book_->folder()).filePath(topic->file)));
  return topic != nullptr && topic->file.compare(file, Qt::CaseInsensitive) == 0;
}

void HelpWindow::ShowIndex() {
  // The contents are loaded only into an empty browser, so a page already being read stays on
  // show.
  if (currentTopic().isEmpty()) ShowTopic(kContentsTopic);
  tabs_->setCurrentIndex(0);
  index_box_->setFocus();
}

void HelpWindow::ShowSearch() {
  if (currentTopic().isEmpty()) ShowTopic(kContentsTopic);
  tabs_->setCurrentIndex(1);
  search_box_->clear();
  search_list_->clear();
  search_box_->setFocus();
}

void HelpWindow::RunSearch(const QString& query) {
  // Called from the box itself, the text is already equal. Called from elsewhere, the box is
  // filled so that it shows the query its results belong to.
  if (search_box_->text() != query) search_box_->setText(query);
  search_list_->clear();
  for (const HelpTopic* topic : book_->Search(query)) {
    auto* item = new QListWidgetItem(topic->title, search_list_);
    item->setData(kFileRole, topic->file);
  }
  if (search_list_->count() == 0) {
    auto* none = new QListWidgetItem(QStringLiteral("(no topic found)"), search_list_);
    // Without flags the row is disabled and cannot be selected, which matters because it carries
    // no file name.
    none->setFlags(Qt::NoItemFlags);
  }
}

QString HelpWindow::currentTopic() const {
  const QUrl source = browser_->source();
  return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).fileName();
}

}  // namespace tarvolin
