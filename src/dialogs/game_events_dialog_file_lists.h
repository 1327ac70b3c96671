// The drive, folder and file lists of the sound dialogs, as one small widget.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace tarvolin {

// `drv_Source` offers the machine's mounted places, `dir_Source` the folders of the current one
// (".." goes up; activating a row enters it), `File1` the files of that folder that match the
// pattern ("*.mid;*.wav").
class SoundFileLists : public QWidget {
 public:
  explicit SoundFileLists(bool several_files, QWidget* parent = nullptr);

  void SetFolder(const QString& folder);
  const QString& folder() const { return folder_; }
  void SetPattern(const QString& pattern);
  // The folder joined with a file name, with one "/" between.
  QString PathOf(const QString& file_name) const;
  // The highlighted files in list order.
  QStringList SelectedFiles() const;

  QComboBox* drives() const { return drives_; }
  QListWidget* folders() const { return folders_; }
  QListWidget* files() const { return files_; }

 private:
  void RefreshFiles();

  QComboBox* drives_;
  QLabel* path_label_;
  QListWidget* folders_;
  QListWidget* files_;
  QString folder_;
  QStringList patterns_;
};

// The pattern of a file-type entry: the text between "(" and ")".
QString PatternOfFileType(const QString& entry);

}  // namespace tarvolin
