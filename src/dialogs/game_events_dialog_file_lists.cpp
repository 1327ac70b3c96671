/*
 * Browses folders and lists the files that match a set of name patterns, reading the disk again
 * whenever the folder or the patterns change. Choosing a place or activating a folder row leads to
 * SetFolder, a new file type to SetPattern, and both end in RefreshFiles. Rows hold bare names, so
 * PathOf has to be called while the folder they came from is still current.
 */
#include "dialogs/game_events_dialog_file_lists.h"

#include <QDir>
#include <QHBoxLayout>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace tarvolin {

// "MIDI Files (*.mid)" has its brackets at 11 and 17, so mid(12, 5) gives "*.mid". An entry
// without a pair of brackets matches everything.
QString PatternOfFileType(const QString& entry) {
  const qsizetype open = entry.indexOf('(');
  const qsizetype close = entry.indexOf(')', open + 1);
  if (open < 0 || close < 0) return "*";
  return entry.mid(open + 1, close - open - 1);
}

SoundFileLists::SoundFileLists(bool several_files, QWidget* parent) : QWidget(parent) {
  drives_ = new QComboBox(this);
  drives_->setObjectName("drv_Source");
  QStringList places{QDir::rootPath(), QDir::homePath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // The root and home folders are already in the list; the contains test keeps a volume mounted
    // there from appearing twice.
    if (volume.isValid() && volume.isReady() && !places.contains(volume.rootPath())) {
      places << volume.rootPath();
    }
  }
  drives_->addItems(places);
  path_label_ = new QLabel(this);
  path_label_->setObjectName("lblFolder");
  folders_ = new QListWidget(this);
  folders_->setObjectName("dir_Source");
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setSelectionMode(several_files ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);

  auto* left = new QVBoxLayout;
  left->addWidget(path_label_);
  left->addWidget(folders_);
  left->addWidget(drives_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(files_);
  layout->addLayout(left);

  connect(drives_, &QComboBox::textActivated, this, [this](const QString& d) { SetFolder(d); });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // cleanPath resolves the ".." row: from "/a/b" it leads to "/a".
    SetFolder(QDir::cleanPath(QDir(folder_).filePath(item->text())));
  });
  // Set before SetFolder, which lists the files with these patterns straight away and also needs
  // the widgets made above.
  patterns_ = QStringList{"*"};
  SetFolder(QDir::currentPath());
}

void SoundFileLists::SetFolder(const QString& folder) {
  QDir dir(folder);
  // A folder that does not exist leaves the current one and its lists as they are.
  if (!dir.exists()) return;
  folder_ = dir.absolutePath();
  path_label_->setText(folder_);
  folders_->clear();
  if (!dir.isRoot()) folders_->addItem("..");
  folders_->addItems(
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  RefreshFiles();
}

void SoundFileLists::SetPattern(const QString& pattern) {
  patterns_ = pattern.split(';', Qt::SkipEmptyParts);
  if (patterns_.isEmpty()) patterns_ << "*";
  RefreshFiles();
}

void SoundFileLists::RefreshFiles() {
  files_->clear();
  QDir dir(folder_);
  dir.setNameFilters(patterns_);
  files_->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString SoundFileLists::PathOf(const QString& file_name) const {
  // The root already ends in "/", so "a.mid" there becomes "/a.mid" and not "//a.mid".
  return folder_.endsWith('/') ? folder_ + file_name : folder_ + '/' + file_name;
}

QStringList SoundFileLists::SelectedFiles() const {
  QStringList names;
  for (int i = 0; i < files_->count(); ++i) {
    if (files_->item(i)->isSelected()) names << files_->item(i)->text();
  }
  return names;
}

}  // namespace tarvolin
