/*
 * Shows a passive table of the best holds for a hand, with a separate line about the last draw.
 * The caller drives it: ShowComputing and ShowNoDecision change the heading and blank the table,
 * and ShowValues fills the rows again. The verdict is independent of these states and stays until
 * ShowVerdict replaces it.
 */
#include "dialogs/hint_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvolin {
namespace {

// Sets the table's rows and the window's height, and ShowValues reads this many entries of
// HoldValues without a check, so it must not exceed their number.
constexpr int kShown = 5;

QString StageText(const HoldDecision& d) {
  switch (d.stage) {
    case DrawStage::kFirstOfTwo:
      return "first draw of two";
    case DrawStage::kSecondOfTwo:
      return "second draw";
    // Leaves the switch for the shared "draw" at the end, which also gives the function a result
    // for a value outside the listed stages.
    case DrawStage::kSingle:
      break;
  }
  return "draw";
}

}  // namespace

HintWindow::HintWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_Hint");
  setWindowTitle("Hint");
  setWindowFlag(Qt::Tool);
  // It opens beside the table and leaves the keys to it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("lbl_HintHeading");
  layout->addWidget(heading_);
  list_ = new QTableWidget(kShown, 2, this);
  list_->setObjectName("lst_Hint");
  list_->setHorizontalHeaderLabels({"Hold", "Expected win"});
  list_->verticalHeader()->hide();
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(list_);
  verdict_ = new QLabel(this);
  verdict_->setObjectName("lbl_HintVerdict");
  verdict_->setWordWrap(true);
  verdict_->hide();
  layout->addWidget(verdict_);
  // Both scroll bars are off, so the height has to hold the header and all the rows; a row below
  // the edge could not be reached.
  resize(300, 40 + list_->horizontalHeader()->sizeHint().height() +
                  kShown * list_->verticalHeader()->defaultSectionSize() + 30);
  ShowNoDecision();
}

// Takes the values in the order given, without sorting, so the caller must pass the best first.
void HintWindow::ShowValues(const HoldDecision& decision, const HoldValues& values) {
  heading_->setText(
      QString("Best holds at $%1, %2:").arg(decision.stakes.bet).arg(StageText(decision)));
  for (int r = 0; r < kShown; ++r) {
    const HoldValue& v = values[r];
    auto* cards = new QTableWidgetItem(QString::fromStdString(HoldText(decision.hand, v.held)));
    auto* value = new QTableWidgetItem(QString::fromStdString(DollarText(v.value)));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces, so repeated calls do
    // not pile up items.
    list_->setItem(r, 0, cards);
    list_->setItem(r, 1, value);
  }
}

void HintWindow::ShowComputing() {
  heading_->setText("computing...");
  // Deletes the cells but keeps the rows and headers; item() then returns null, which Rows relies
  // on.
  list_->clearContents();
}

void HintWindow::ShowNoDecision() {
  heading_->setText("The best holds show here after each deal.");
  list_->clearContents();
}

void HintWindow::ShowVerdict(const QString& verdict) {
  verdict_->setText("Last draw: " + verdict);
  // An empty verdict hides the label, so the bare "Last draw: " is not seen.
  verdict_->setVisible(!verdict.isEmpty());
}

QStringList HintWindow::Rows() const {
  QStringList rows;
  for (int r = 0; r < kShown; ++r) {
    // ShowValues sets both cells of a row together and clearing removes both, so testing the first
    // column is enough.
    if (!list_->item(r, 0)) continue;
    rows << list_->item(r, 0)->text() + "\t" + list_->item(r, 1)->text();
  }
  return rows;
}

}  // namespace tarvolin
