// The strategy advisor in the window: the best hold's marks, the hint window, the trainer's line
// and the machine's return. The game knowledge is the core's (strategy_advice.h); the window
// asks, waits for the worker when it must, and shows the answers.
#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "app/strategy_advisor.h"
#include "dialogs/hint_window.h"
#include "dialogs/machine_return_dialog.h"
#include "look/panel_3d.h"
#include "options/strategy_settings.h"

namespace tarvolin {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keeps a BEST plate on the lower edge of its card panel, whatever size the layout gives it.
class PlateKeeper : public QObject {
 public:
  PlateKeeper(QLabel* plate, QWidget* panel) : QObject(plate), plate_(plate) {
    panel->installEventFilter(this);
    Place(panel->size());
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Place(static_cast<QWidget*>(watched)->size());
    return false;
  }

 private:
  void Place(QSize panel) {
    const int h = std::max(14, panel.height() / 6);
    plate_->setGeometry(3, panel.height() - h - 3, std::max(0, panel.width() - 6), h);
    QFont f = plate_->font();
    f.setPixelSize(std::max(9, h * 2 / 3));
    plate_->setFont(f);
  }
  QLabel* plate_;
};

}  // namespace

void MainWindow::BuildStrategyControls() {
  advisor_ = new StrategyAdvisor(this);
  connect(advisor_, &StrategyAdvisor::Valued, this,
          [this](const HoldDecision& d, const HoldValues& v) { OnValued(d, v); });
  for (int i = 1; i <= kPositions; ++i) {
    Position& p = pos_[i];
    p.best = new QLabel("BEST", p.panel);
    p.best->setObjectName(Q("lbl_Best_" + std::to_string(i)));
    p.best->setAlignment(Qt::AlignCenter);
    p.best->setToolTip("This card belongs to the best hold.");
    p.best->setStyleSheet(
        "QLabel { background: rgba(255, 200, 0, 230); color: black; font-weight: bold; "
        "border: 1px solid black; }");
    p.best->hide();
    new PlateKeeper(p.best, p.panel);
  }
  trainer_line_ = new QLabel(table_);
  trainer_line_->setObjectName("lbl_Trainer");
  trainer_line_->setAlignment(Qt::AlignCenter);
  trainer_line_->setToolTip("The trainer: the best hold of the last draw when yours was worse.");
  trainer_line_->hide();
}

void MainWindow::LoadStrategySettings() {
  options_.strategy = ReadStrategySwitches(ini_path_);
  bindings_.Refresh();
  // The hint window opens beside the table once the table has its place on the screen.
  if (options_.strategy.hint) QTimer::singleShot(0, this, [this] { HintCommand(); });
  if (StrategyWanted()) advisor_->Prepare(game_->game_id());
}

bool MainWindow::StrategyWanted() const {
  return options_.strategy.show_best_hold || options_.strategy.trainer ||
         (hint_ && hint_->isVisible());
}

void MainWindow::ShowBestHoldCommand() {
  WriteStrategySwitches(ini_path_, options_.strategy);
  FollowStrategy();
}

void MainWindow::TrainerCommand() {
  WriteStrategySwitches(ini_path_, options_.strategy);
  FollowStrategy();
}

void MainWindow::HintCommand() {
  if (!hint_) {
    hint_ = new HintWindow(this);
    // Beside the table, on the side where the screen has room.
    QPoint at = frameGeometry().topRight() + QPoint(8, 0);
    if (screen() && at.x() + hint_->width() > screen()->availableGeometry().right()) {
      at = frameGeometry().topLeft() - QPoint(hint_->width() + 8, 0);
      at.setX(std::max(at.x(), screen()->availableGeometry().left()));
    }
    hint_->move(at);
    connect(hint_, &QDialog::finished, this, [this] {
      options_.strategy.hint = false;
      WriteStrategySwitches(ini_path_, options_.strategy);
    });
  }
  hint_->show();
  hint_->raise();
  options_.strategy.hint = true;
  WriteStrategySwitches(ini_path_, options_.strategy);
  FollowStrategy();
}

void MainWindow::MachineReturnCommand() {
  if (!return_dialog_) return_dialog_ = new MachineReturnDialog(this);
  return_dialog_->SetGame(game_->game_id(), game_->options().jackpot, game_->round().Jackpot);
  return_dialog_->show();
  return_dialog_->raise();
}

void MainWindow::FollowStrategy() {
  if (!advisor_ || !loaded_) return;
  // A new game counts its mistakes afresh.
  if (game_->stats().HandsPlayed < hands_seen_) {
    tally_ = {};
    trainer_text_.clear();
  }
  hands_seen_ = game_->stats().HandsPlayed;
  if (return_dialog_ && return_dialog_->isVisible()) {
    return_dialog_->SetGame(game_->game_id(), game_->options().jackpot, game_->round().Jackpot);
  }
  const DecisionTracker::Event event = tracker_.Observe(*game_);
  if (event.decision) {
    values_.reset();
    if (event.decision->stage != DrawStage::kSecondOfTwo) trainer_text_.clear();
    if (StrategyWanted()) {
      if (auto v = advisor_->Value(*event.decision)) values_ = v;
    }
  }
  if (event.drawn_with && tracker_.current()) {
    if (!values_ && options_.strategy.trainer) {
      // The values were still being worked out: judge the draw with what comes.
      values_ = advisor_->Value(*tracker_.current());
    }
    if (values_ && options_.strategy.trainer) {
      tally_.Count(*values_, *event.drawn_with);
      // The line speaks of the last draw only.
      trainer_text_ = TrainerVerdict(tracker_.current()->hand, *values_, *event.drawn_with);
    }
  }
  if (StrategyWanted() && tracker_.current() && !values_ && event.decision == std::nullopt &&
      !game_->round().ReadyToDeal) {
    // A switch turned on while a hand waits: value it now.
    if (auto v = advisor_->Value(*tracker_.current())) values_ = v;
  }
  RenderStrategy();
}

void MainWindow::OnValued(const HoldDecision& decision, const HoldValues& values) {
  if (!tracker_.current() || !(*tracker_.current() == decision)) return;
  values_ = values;
  RenderStrategy();
}

void MainWindow::RenderStrategy() {
  const std::optional<HoldDecision>& d = tracker_.current();
  // The cards wait for holds while the hold buttons take clicks.
  const bool waiting = d && !game_->round().ReadyToDeal && game_->table().deal_enabled &&
                       game_->table().pos[1].hold_enabled;
  const bool marks = waiting && values_ && options_.strategy.show_best_hold;
  for (int i = 1; i <= kPositions; ++i) {
    QLabel* best = pos_[i].best;
    const bool on = marks && ((*values_)[0].held >> (i - 1) & 1);
    if (on) best->raise();
    best->setVisible(on);
  }
  if (hint_ && hint_->isVisible()) {
    if (!waiting)
      hint_->ShowNoDecision();
    else if (values_)
      hint_->ShowValues(*d, *values_);
    else
      hint_->ShowComputing();
    hint_->ShowVerdict(options_.strategy.trainer ? Q(trainer_text_) : QString());
  }
  // The trainer's line shares the message row; the HELD marks of a second draw keep it hidden.
  bool hand_labels = false;
  for (int i = 1; i <= kPositions; ++i) hand_labels = hand_labels || pos_[i].hand->isVisible();
  const bool line = options_.strategy.trainer && !trainer_text_.empty() && !hand_labels;
  if (line) {
    // The machine's own word ("You Lose!") leads the line.
    const std::string& said = game_->table().message;
    const QString text = Q(said.empty() ? trainer_text_ : said + "   " + trainer_text_);
    trainer_line_->setGeometry(message_->geometry());
    trainer_line_->setPalette(message_->palette());
    // A long hold gets a smaller font rather than losing its ends.
    QFont font = message_->font();
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(text) > trainer_line_->width() - 4) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    trainer_line_->setFont(font);
    trainer_line_->setText(text);
    trainer_line_->raise();
    message_->hide();
  }
  trainer_line_->setVisible(line);
  QString stats_tip =
      "Indicates the totals hands played and won, the total Double or Nothing tries played and "
      "won, and the total time played for the current game.";
  if (options_.strategy.trainer) stats_tip += "\n" + Q(tally_.Text());
  bottom_->setToolTip(stats_tip);
}

}  // namespace tarvolin
