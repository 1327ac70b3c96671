// The "Monitor Resources" dialog frmResources: the three resource warning levels, 1 to 100.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "options/settings.h"

class QLineEdit;
class QPushButton;

namespace tarvolin {

// The whole number a threshold box holds, or nothing when its text is no number or the number,
// rounded half to even, is outside 1..100.
std::optional<int> ParseThreshold(const QString& text);

class ResourcesDialog : public QDialog {
 public:
  using Inform = std::function<void(const QString& title, const QString& text)>;

  // Works on the thresholds in `options` directly: OK stores each changed value and writes its
  // key into `iniPath` at once. `inform` shows the range message (an information box when empty).
  ResourcesDialog(PresentationOptions& options, std::string iniPath, QWidget* parent = nullptr,
                  Inform inform = {});

  // OK: checks the boxes in order and stops at the first bad one with the focus on it.
  void Ok();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  PresentationOptions& options_;
  std::string ini_path_;
  Inform inform_;
  std::array<QLineEdit*, 3> boxes_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace tarvolin
