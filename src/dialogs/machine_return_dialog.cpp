/*
 * Works out a game's return percentages in a background task and shows them as a table, a
 * break-even line and a plot. SetGame decides how much is stale: a new game or jackpot switch
 * redoes everything, a moved jackpot only the $5 row. Start gives each job a generation number,
 * and Work posts its results to the dialog's own thread, where those of a superseded job are
 * dropped. Work reads no field but the atomic `generation_`; the widgets and other state belong to
 * the dialog's thread.
 */
#include "dialogs/machine_return_dialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/machine_return.h"
#include "core/strategy_tables.h"

namespace tarvolin {
namespace {

constexpr int kWorkers = 2;       // threads a figure may use
constexpr int kCurvePoints = 13;  // jackpots sampled for the plot
// The plot's left end in dollars. The right end is at least twice this, so the horizontal span
// cannot shrink to zero.
constexpr double kPlotFrom = 4000;

QString Percent(double p) { return QString::number(p, 'f', 4) + " %"; }
QString Dollars(double d) { return "$" + QString::number(d, 'f', 2); }

}  // namespace

// ---------------------------------------------------------------------------------------------

ReturnPlot::ReturnPlot(QWidget* parent) : QWidget(parent) {
  setObjectName("pic_ReturnPlot");
  setMinimumSize(360, 220);
}

// The points must ascend by jackpot, because painting takes the first and last as the horizontal
// range. Fewer than two points paint as "computing...", so an empty vector resets the plot.
void ReturnPlot::SetCurve(QVector<QPointF> points) {
  curve_ = std::move(points);
  update();
}

void ReturnPlot::SetLive(double jackpot, std::optional<double> percent) {
  live_jackpot_ = jackpot;
  live_percent_ = percent;
  update();
}

void ReturnPlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  const QFontMetrics fm = p.fontMetrics();
  // The left margin fits a label as wide as "100.00 %", and the bottom keeps two lines of text
  // free: the tick labels and the caption.
  const QRectF area(fm.horizontalAdvance("100.00 %") + 12, 10,
                    width() - fm.horizontalAdvance("100.00 %") - 28,
                    height() - 2 * fm.height() - 18);
  p.setPen(palette().text().color());
  if (curve_.size() < 2) {
    p.drawText(rect(), Qt::AlignCenter, "computing...");
    return;
  }
  const double x0 = curve_.front().x(), x1 = curve_.back().x();
  // Starting both limits at 100 keeps the break-even line inside the plot even when the whole
  // curve lies on one side of it.
  double y0 = 100, y1 = 100;
  for (const QPointF& pt : curve_) {
    y0 = std::min(y0, pt.y());
    y1 = std::max(y1, pt.y());
  }
  // A curve from 96 to 104 is padded by 0.64 on each side. The floor of 0.05 covers a curve lying
  // flat at 100, where the range would otherwise be zero and `map` would divide by it.
  const double pad = std::max(0.05, (y1 - y0) * 0.08);
  y0 -= pad;
  y1 += pad;
  // Screen y grows downwards, so the height is subtracted from the bottom edge: `y0` lands on the
  // bottom of the area and `y1` on its top.
  auto map = [&](double x, double y) {
    return QPointF(area.left() + (x - x0) / (x1 - x0) * area.width(),
                   area.bottom() - (y - y0) / (y1 - y0) * area.height());
  };
  // Axes with five ticks each.
  p.drawRect(area);
  // One loop serves both axes in quarter steps: from 4000 to 8000 the jackpot ticks stand at 4000,
  // 5000, 6000, 7000 and 8000.
  for (int i = 0; i <= 4; ++i) {
    const double x = x0 + (x1 - x0) * i / 4, y = y0 + (y1 - y0) * i / 4;
    const QPointF px = map(x, y0), py = map(x0, y);
    p.drawLine(px, px + QPointF(0, 4));
    p.drawText(QRectF(px.x() - 40, px.y() + 5, 80, fm.height()), Qt::AlignHCenter,
               QString::number(std::lround(x)));
    p.drawLine(py, py - QPointF(4, 0));
    p.drawText(QRectF(0, py.y() - fm.height() / 2.0, area.left() - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'f', 2) + " %");
  }
  p.drawText(QRectF(area.left(), height() - fm.height() - 2, area.width(), fm.height()),
             Qt::AlignHCenter, "jackpot ($), at a bet of $5");
  // 100 %: where the game breaks even.
  p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
  p.drawLine(map(x0, 100), map(x1, 100));
  // The return.
  QPainterPath path(map(curve_.front().x(), curve_.front().y()));
  for (const QPointF& pt : curve_) path.lineTo(map(pt.x(), pt.y()));
  p.setPen(QPen(QColor(0, 90, 200), 2));
  p.drawPath(path);
  // The live jackpot.
  if (live_jackpot_ >= x0 && live_jackpot_ <= x1) {
    p.setPen(QPen(QColor(200, 30, 30), 1));
    p.drawLine(map(live_jackpot_, y0), map(live_jackpot_, y1));
    // The percentage may not be known yet; the vertical line is then drawn without the dot and its
    // label.
    if (live_percent_) {
      const QPointF at = map(live_jackpot_, *live_percent_);
      p.setBrush(QColor(200, 30, 30));
      p.drawEllipse(at, 4, 4);
      p.drawText(at + QPointF(7, -6),
                 "now " + Dollars(live_jackpot_) + ": " + Percent(*live_percent_));
    }
  }
}

// ---------------------------------------------------------------------------------------------

MachineReturnDialog::MachineReturnDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_MachineReturn");
  setWindowTitle("Machine Return");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // One job runs at a time: a newer one waits in the pool until the superseded job has noticed the
  // new generation and returned. A job may still use several threads for a figure.
  pool_.setMaxThreadCount(1);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  layout->addWidget(heading_);
  figures_ = new QTableWidget(5, 2, this);
  figures_->setObjectName("grd_Return");
  // The Double Draw figures value the second draw as if the first draw's discards were back in
  // the deck (the exact first draw is far too slow for a whole game); they run a few points low.
  figures_->setHorizontalHeaderLabels({"Single draw", "Double Draw (estimate)"});
  figures_->horizontalHeaderItem(1)->setToolTip(
      "Estimated: the second draw is valued as if the first draw's discards were back in the "
      "deck. The true Double Draw return is a few points higher.");
  figures_->setVerticalHeaderLabels({"$1", "$2", "$3", "$4", "$5"});
  figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figures_->setSelectionMode(QAbstractItemView::NoSelection);
  figures_->setFocusPolicy(Qt::NoFocus);
  figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  figures_->setFixedHeight(figures_->horizontalHeader()->sizeHint().height() +
                           5 * figures_->verticalHeader()->defaultSectionSize() + 4);
  layout->addWidget(figures_);
  break_even_ = new QLabel(this);
  break_even_->setObjectName("lbl_BreakEven");
  break_even_->setWordWrap(true);
  layout->addWidget(break_even_);
  plot_ = new ReturnPlot(this);
  layout->addWidget(plot_, 1);
  resize(460, 520);
}

// Moving the generation on first makes a running job stop after the calculation in hand; otherwise
// closing the window would wait for the whole job.
MachineReturnDialog::~MachineReturnDialog() {
  ++generation_;
  pool_.waitForDone();
}

// An idle pool is not enough, because results arrive as calls queued to this dialog. Sending them
// by hand lets Finished or Failed clear `running_`, and the loop goes round again when Finished
// has started a follow-up job. Call it on the dialog's own thread.
void MachineReturnDialog::Wait() {
  while (running_) {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
  }
}

QString MachineReturnDialog::Figure(int bet_row, int column) const {
  const QTableWidgetItem* item = figures_->item(bet_row, column);
  return item ? item->text() : QString();
}

QString MachineReturnDialog::BreakEvenText() const { return break_even_->text(); }

void MachineReturnDialog::SetGame(GameId game, bool jackpot_on, int32_t jackpot) {
  const int32_t live = jackpot_on ? jackpot : kJackpotStart;
  // Both comparisons need the values of the previous call, so they come before the fields are
  // overwritten. While the jackpot stays off, kJackpotStart stands on both sides and a changed
  // jackpot counts as no move.
  const bool whole = game != game_ || jackpot_on != jackpot_on_;
  const bool moved = live != (jackpot_on_ ? jackpot_ : kJackpotStart);
  game_ = game;
  jackpot_on_ = jackpot_on;
  jackpot_ = jackpot;
  heading_->setText(QString("%1, at the live jackpot of %2, every hand played with its best hold:")
                        .arg(QString::fromUtf8(GetGameInfo(game).name.data(),
                                               static_cast<int>(GetGameInfo(game).name.size())))
                        .arg(Dollars(live)));
  if (whole) {
    Start(true);
  } else if (moved) {
    // Moves the marker at once, by interpolation if need be, before the $5 figures are worked out
    // again. If a job is running, the change is only flagged, so several moves during one job lead
    // to a single follow-up from Finished.
    UpdateLive();
    if (running_)
      live_stale_ = true;
    else
      Start(false);
  }
}

void MachineReturnDialog::UpdateLive() {
  const double live = jackpot_on_ ? jackpot_ : kJackpotStart;
  // The live point sits on the curve between its samples.
  std::optional<double> at;
  const QVector<QPointF>& c = plot_->curve();
  for (int i = 1; i < c.size(); ++i) {
    if (live >= c[i - 1].x() && live <= c[i].x()) {
      // Linear between neighbours: with samples (4000, 96) and (4500, 97) a live jackpot of 4250
      // gives t = 0.5 and 96.5 %. With no curve, or a jackpot outside it, `at` stays empty here.
      const double t = (live - c[i - 1].x()) / (c[i].x() - c[i - 1].x());
      at = c[i - 1].y() + t * (c[i].y() - c[i - 1].y());
    }
  }
  const QTableWidgetItem* five = figures_->item(4, 0);
  // The "computing..." placeholders carry no UserRole data, so isValid tells a finished figure
  // from a pending one. A figure stored with the live jackpot takes precedence over the
  // interpolated value.
  if (five && five->data(Qt::UserRole).isValid() &&
      five->data(Qt::UserRole + 1).toDouble() == live) {
    at = five->data(Qt::UserRole).toDouble();
  }
  plot_->SetLive(live, at);
}

// Runs on the dialog's thread. Raising the generation makes the results of an earlier job stale,
// including those already queued. A partial run leaves the old figures, the break-even line and
// the curve on show until new values replace them.
void MachineReturnDialog::Start(bool whole) {
  const int generation = ++generation_;
  running_ = true;
  live_stale_ = false;
  if (whole) {
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 2; ++c) figures_->setItem(r, c, new QTableWidgetItem("computing..."));
    break_even_jackpot_ = {};
    break_even_->setText("Break-even jackpot at $5: computing...");
    plot_->SetCurve({});
  }
  // Copies for the worker, since SetGame may change the fields while the job runs.
  const GameId game = game_;
  const bool jackpot_on = jackpot_on_;
  const int32_t jackpot = jackpot_;
  QPointer<MachineReturnDialog> self(this);
  // Hands `show` over to the dialog's thread. The generation is tested on delivery, not on
  // posting, because a newer job can start between the two.
  auto post = [self, generation](auto&& show) {
    QMetaObject::invokeMethod(
        self.data(),
        [self, generation, show] {
          if (self && self->generation_ == generation) show(self.data());
        },
        Qt::QueuedConnection);
  };
  pool_.start([=, this] {
    // An exception leaving a pool thread would end the program, so a std::exception is posted to
    // the dialog as a message instead. Its text is copied first, because `e` is gone by the time
    // the queued call runs.
    try {
      Work(generation, game, jackpot_on, jackpot, whole, post);
    } catch (const std::exception& e) {
      const QString what = QString::fromUtf8(e.what());
      post([=](MachineReturnDialog* d) { d->Failed(generation, what); });
    }
  });
}

template <typename Post>
void MachineReturnDialog::Work(int generation, GameId game, bool jackpot_on, int32_t jackpot,
                               bool whole, const Post& post) {
  // The destructor moves the generation on and waits, so `this` outlives the task.
  auto alive = [&] { return generation_.load() == generation; };
  auto tables = GameTables(game);
  for (int dd = 0; dd < 2; ++dd) {
    // A partial job does the $5 bet alone. `alive` is asked before each figure, so a superseded
    // job gives up between figures, not in the middle of one.
    for (int bet = whole ? 1 : 5; bet <= 5 && alive(); ++bet) {
      Stakes s;
      s.bet = bet;
      s.jackpot = jackpot;
      s.jackpot_on = jackpot_on;
      const double percent = 100 * MachineReturn(tables, s, dd == 1, kWorkers);
      post([=](MachineReturnDialog* d) { d->Show(generation, bet - 1, dd, percent); });
    }
    // The break-even jackpot and the curve do not depend on the live jackpot, so a partial job
    // leaves them out.
    if (!whole || !alive()) continue;
    const std::optional<double> even = BreakEvenJackpot(tables, dd == 1, kWorkers);
    // Posted after this column's $5 figure, and queued calls arrive in order; ShowBreakEven reads
    // that figure from the table when there is no break-even jackpot.
    post([=](MachineReturnDialog* d) { d->ShowBreakEven(generation, dd, even); });
    if (dd == 0) {
      // The plot: the single draw's $5 return from 4000 to twice the break-even jackpot.
      const double to = std::max(2 * even.value_or(kPlotFrom), 2 * kPlotFrom);
      QVector<QPointF> curve;
      // With a break-even at 6000 the plot ends at 12000 and the 13 samples lie 8000 / 12 apart:
      // 4000, 4667, 5333 and so on. Without one, or with one below 4000, it ends at 8000. A curve
      // cut short by a newer job is still posted, but ShowCurve drops it.
      for (int i = 0; i < kCurvePoints && alive(); ++i) {
        // The jackpot is switched on here whatever the game's setting. The bet stays at the
        // default of Stakes, so the plot's caption "at a bet of $5" depends on that default.
        Stakes s;
        s.jackpot_on = true;
        s.jackpot = static_cast<int32_t>(
            std::lround(kPlotFrom + (to - kPlotFrom) * i / (kCurvePoints - 1)));
        curve.append(QPointF(s.jackpot, 100 * MachineReturn(tables, s, false, kWorkers)));
      }
      post([=](MachineReturnDialog* d) { d->ShowCurve(generation, curve); });
    }
  }
  // Posted last, so the dialog counts as running until the job's results have been shown.
  post([=](MachineReturnDialog* d) { d->Finished(generation); });
}

// Clearing `running_` lets Wait return and lets the next jackpot move start a job of its own.
void MachineReturnDialog::Failed(int generation, const QString& what) {
  if (generation != generation_) return;
  running_ = false;
  break_even_->setText("The return could not be worked out: " + what);
}

void MachineReturnDialog::Show(int generation, int row, int column, double percent) {
  if (generation != generation_) return;
  auto* item = new QTableWidgetItem(Percent(percent));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The text is rounded to four decimals, so the full value is kept beside it for UpdateLive and
  // for the comparison with 100 in ShowBreakEven.
  item->setData(Qt::UserRole, percent);
  item->setData(Qt::UserRole + 1, static_cast<double>(jackpot_on_ ? jackpot_ : kJackpotStart));
  figures_->setItem(row, column, item);
  // Only the $5 single-draw cell feeds the live point on the plot.
  if (row == 4 && column == 0) UpdateLive();
}

// Called once per column in a whole job, single draw first. That call shows "computing..." for
// Double Draw; the second builds the line again from both stored values.
void MachineReturnDialog::ShowBreakEven(int generation, int column, std::optional<double> jackpot) {
  if (generation != generation_) return;
  break_even_jackpot_[column] = jackpot;
  // Without a break-even jackpot the $5 return stays on one side of 100 % at every jackpot.
  auto text = [this](int c) {
    if (break_even_jackpot_[c]) return Dollars(*break_even_jackpot_[c]);
    const QTableWidgetItem* five = figures_->item(4, c);
    // With no break-even jackpot, a $5 figure of 96.2 reads "none (below 100 % at any jackpot)".
    // Without a finished figure the side is unknown and the text is a plain "none".
    if (five && five->data(Qt::UserRole).isValid()) {
      return QString(five->data(Qt::UserRole).toDouble() > 100
                         ? "none (above 100 % at any jackpot)"
                         : "none (below 100 % at any jackpot)");
    }
    return QString("none");
  };
  break_even_->setText(
      QString("Break-even jackpot at $5: %1 single draw, %2 Double Draw (estimate)")
          .arg(text(0))
          .arg(column == 0 ? QString("computing...") : text(1)));
}

void MachineReturnDialog::ShowCurve(int generation, QVector<QPointF> curve) {
  if (generation != generation_) return;
  // The curve goes in first, because UpdateLive interpolates on the one the plot holds.
  plot_->SetCurve(std::move(curve));
  UpdateLive();
}

void MachineReturnDialog::Finished(int generation) {
  if (generation != generation_) return;
  running_ = false;
  // A partial run is enough: only a moved jackpot sets this flag, while a new game or switch
  // starts its own whole job. Start clears the flag and sets `running_` again.
  if (live_stale_) Start(false);
}

}  // namespace tarvolin
