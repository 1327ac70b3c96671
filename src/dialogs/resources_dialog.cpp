/*
 * Shows three percentages in edit boxes and, on OK, stores the changed ones in the options and the
 * settings file. The index 0 to 2 ties everything together: kBoxes gives the texts and the file
 * key, Threshold the option field, and boxes_ the edit box. Enter walks down the boxes through
 * eventFilter, and Ok passes each text through ParseThreshold. The options are held by reference
 * and must outlive the dialog.
 */
#include "dialogs/resources_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "look/look_3d.h"
#include "platform/ini_file.h"

namespace tarvolin {
namespace {

struct ThresholdRow {
  const char* label;
  const char* labelName;
  const char* boxName;
  const char* key;
  const char* description;
};

// The order must match the indexes in Threshold, or a box would show and change one level while
// writing another's key.
constexpr ThresholdRow kBoxes[3] = {
    {"System Resources", "Label1", "txtSysRes", "SysRes",
     "Enter the percent amount used to set off system resources warning. "},
    {"GDI Resources", "Label2", "txtGDIRes", "GDIRes",
     "Enter the percent amount used to set off GDI resources warning."},
    {"User Resources", "Label3", "txtUserRes", "USERRes",
     "Enter the percent amount used to set off the User resources warning."},
};

// Returns a reference so that Ok can assign through it. Any index other than 0 or 1 gives USERRes,
// so callers must stay within 0 to 2.
int16_t& Threshold(PresentationOptions& o, int i) {
  return i == 0 ? o.SysRes : i == 1 ? o.GDIRes : o.USERRes;
}

}  // namespace

std::optional<int> ParseThreshold(const QString& text) {
  bool ok = false;
  // The C locale makes the decimal sign a point whatever the system's language.
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  // The text "inf" or "nan" converts without error, so a finite value is checked for separately.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // the default rounding: half to even
  if (rounded < 1 || rounded > 100) return std::nullopt;
  return static_cast<int>(rounded);
}

ResourcesDialog::ResourcesDialog(PresentationOptions& options, std::string iniPath, QWidget* parent,
                                 Inform inform)
    : QDialog(parent),
      options_(options),
      ini_path_(std::move(iniPath)),
      inform_(std::move(inform)) {
  setObjectName(QStringLiteral("frmResources"));
  setWindowTitle(QStringLiteral("Monitor Resources"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* frame = new QGroupBox(QStringLiteral("Resource Level Warning Settings"), this);
  frame->setObjectName(QStringLiteral("Frame3D1"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(16);
  for (int i = 0; i < 3; ++i) {
    const ThresholdRow& row = kBoxes[i];
    auto* label = new QLabel(QString::fromLatin1(row.label), frame);
    label->setObjectName(QString::fromLatin1(row.labelName));
    auto* box = new QLineEdit(QString::number(Threshold(options_, i)), frame);
    box->setObjectName(QString::fromLatin1(row.boxName));
    box->setProperty("description", QString::fromLatin1(row.description));
    box->setWhatsThis(QString::fromLatin1(row.description));
    box->setFixedWidth(60);
    // Lets eventFilter see Enter before the box does; otherwise the key would go on to the dialog
    // and press its default button.
    box->installEventFilter(this);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    boxes_[i] = box;
  }

  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  // Enter in a box moves the focus on (the filter below) and presses OK only once it is there.
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Lays the widgets out now, so that the window is centred by its final size.
  layout->activate();

  CentreOnScreen(*this);
  Apply3DLook(*this);
}

// Enter in box 0 goes to box 1, in box 1 to box 2, and in box 2 to the OK button. Returning true
// swallows the key, so the same press cannot also trigger OK; other keys go to the base class.
bool ResourcesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int i = 0; i < 3; ++i) {
        if (watched != boxes_[i]) continue;
        QWidget* next = i < 2 ? static_cast<QWidget*>(boxes_[i + 1]) : ok_;
        next->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Each box is stored before the next is checked. With 30, 0 and 40 entered, the 30 is kept, the 0
// brings up the message and the 40 is not looked at.
void ResourcesDialog::Ok() {
  for (int i = 0; i < 3; ++i) {
    const std::optional<int> value = ParseThreshold(boxes_[i]->text());
    if (!value) {
      const QString title = QStringLiteral("Monitor Resources");
      const QString text = QStringLiteral("You must enter a numeric value from 1 - 100.");
      if (inform_)
        inform_(title, text);
      else
        QMessageBox::information(this, title, text);
      boxes_[i]->setFocus(Qt::OtherFocusReason);
      return;
    }
    int16_t& threshold = Threshold(options_, i);
    // An unchanged level is not written. The narrowing cast loses nothing, as the value is at most
    // 100.
    if (*value != threshold) {
      threshold = static_cast<int16_t>(*value);
      WriteIniString("Settings", kBoxes[i].key, std::to_string(*value), ini_path_);
    }
  }
  accept();
}

// Both accept and reject end here, so the look applied in the constructor is taken off however the
// dialog is closed.
void ResourcesDialog::done(int result) {
  Remove3DLook(*this);
  QDialog::done(result);
}

}  // namespace tarvolin
