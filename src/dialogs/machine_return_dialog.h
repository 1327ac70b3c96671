// Payout Table > Machine Return: what the current game returns under the best holds, at each bet
// and the live jackpot, with and without Double Draw; the jackpot that breaks even; and the $5
// return drawn against the jackpot. Worked out on a worker thread; the window never waits.
#pragma once

#include <QDialog>
#include <QPointF>
#include <QThreadPool>
#include <QVector>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "core/games.h"

class QLabel;
class QTableWidget;

namespace tarvolin {

// The $5 return (percent) against the jackpot, with the live jackpot marked.
class ReturnPlot : public QWidget {
  Q_OBJECT

 public:
  explicit ReturnPlot(QWidget* parent = nullptr);
  void SetCurve(QVector<QPointF> points);  // (jackpot, percent), jackpot ascending
  void SetLive(double jackpot, std::optional<double> percent);
  const QVector<QPointF>& curve() const { return curve_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVector<QPointF> curve_;
  double live_jackpot_ = 0;
  std::optional<double> live_percent_;
};

class MachineReturnDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MachineReturnDialog(QWidget* parent = nullptr);
  ~MachineReturnDialog() override;

  // The game on the table and its jackpot; figures that change are worked out again.
  void SetGame(GameId game, bool jackpot_on, int32_t jackpot);

  // The text of a figure as shown: row 0..4 = bet $1..$5, column 0 single draw, 1 Double Draw.
  QString Figure(int bet_row, int column) const;
  QString BreakEvenText() const;
  const ReturnPlot& plot() const { return *plot_; }
  // Waits for the work under way (tests).
  void Wait();

 private:
  struct Job;
  void Start(bool whole);
  void Show(int generation, int row, int column, double percent);
  void ShowBreakEven(int generation, int column, std::optional<double> jackpot);
  void ShowCurve(int generation, QVector<QPointF> curve);
  void Finished(int generation);
  void Failed(int generation, const QString& what);
  template <typename Post>
  void Work(int generation, GameId game, bool jackpot_on, int32_t jackpot, bool whole,
            const Post& post);
  void UpdateLive();

  QThreadPool pool_;
  QLabel* heading_ = nullptr;
  QTableWidget* figures_ = nullptr;
  QLabel* break_even_ = nullptr;
  ReturnPlot* plot_ = nullptr;
  GameId game_ = 0;
  bool jackpot_on_ = false;
  int32_t jackpot_ = 0;
  std::atomic<int> generation_{0};
  bool running_ = false;
  bool live_stale_ = false;  // the jackpot moved while a job ran
  std::array<std::optional<double>, 2> break_even_jackpot_;
};

}  // namespace tarvolin
