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
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  // The index: every key word, narrowed to the first that starts with what is typed.
  auto* indexPage = new QWidget(this);
  indexBox_ = new QLineEdit(indexPage);
  indexBox_->setObjectName(QStringLiteral("txtIndex"));
  indexList_ = new QListWidget(indexPage);
  indexList_->setObjectName(QStringLiteral("lstIndex"));
  for (const HelpBook::IndexEntry& entry : book_->index()) {
    auto* item = new QListWidgetItem(entry.word, indexList_);
    item->setData(kFileRole, entry.file);
  }
  connect(indexBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
    for (int i = 0; i < indexList_->count(); ++i) {
      if (indexList_->item(i)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
        indexList_->setCurrentRow(i);
        indexList_->scrollToItem(indexList_->item(i), QAbstractItemView::PositionAtTop);
        return;
      }
    }
  });
  connect(indexBox_, &QLineEdit::returnPressed, this, [this] {
    if (QListWidgetItem* item = indexList_->currentItem()) ShowTopic(item->data(kFileRole).toString());
  });
  auto openItem = [this](QListWidgetItem* item) { ShowTopic(item->data(kFileRole).toString()); };
  connect(indexList_, &QListWidget::itemActivated, this, openItem);
  connect(indexList_, &QListWidget::itemClicked, this, openItem);
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(indexBox_);
  indexLayout->addWidget(indexList_);

  auto* searchPage = new QWidget(this);
  searchBox_ = new QLineEdit(searchPage);
  searchBox_->setObjectName(QStringLiteral("txtSearch"));
  searchBox_->setPlaceholderText(QStringLiteral("Words to find, then Enter"));
  searchList_ = new QListWidget(searchPage);
  searchList_->setObjectName(QStringLiteral("lstSearch"));
  connect(searchBox_, &QLineEdit::returnPressed, this, [this] { RunSearch(searchBox_->text()); });
  connect(searchList_, &QListWidget::itemActivated, this, openItem);
  connect(searchList_, &QListWidget::itemClicked, this, openItem);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(searchBox_);
  searchLayout->addWidget(searchList_);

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
  if (!url.scheme().isEmpty() && !url.isLocalFile()) return;
  const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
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

bool HelpWindow::ShowTopic(const QString& file) {
  const HelpTopic* topic = book_->Find(file);
  if (topic == nullptr) topic = book_->Find(kContentsTopic);
  if (topic != nullptr) browser_->setSource(QUrl::fromLocalFile(QDir(book_->folder()).filePath(topic->file)));
  return topic != nullptr && topic->file.compare(file, Qt::CaseInsensitive) == 0;
}

void HelpWindow::ShowIndex() {
  if (currentTopic().isEmpty()) ShowTopic(kContentsTopic);
  tabs_->setCurrentIndex(0);
  indexBox_->setFocus();
}

void HelpWindow::ShowSearch() {
  if (currentTopic().isEmpty()) ShowTopic(kContentsTopic);
  tabs_->setCurrentIndex(1);
  searchBox_->clear();
  searchList_->clear();
  searchBox_->setFocus();
}

void HelpWindow::RunSearch(const QString& query) {
  if (searchBox_->text() != query) searchBox_->setText(query);
  searchList_->clear();
  for (const HelpTopic* topic : book_->Search(query)) {
    auto* item = new QListWidgetItem(topic->title, searchList_);
    item->setData(kFileRole, topic->file);
  }
  if (searchList_->count() == 0) {
    auto* none = new QListWidgetItem(QStringLiteral("(no topic found)"), searchList_);
    none->setFlags(Qt::NoItemFlags);
  }
}

QString HelpWindow::currentTopic() const {
  const QUrl source = browser_->source();
  return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).fileName();
}

}  // namespace tarvolin
