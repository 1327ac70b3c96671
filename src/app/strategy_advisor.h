// The window's side of the strategy advisor: values the holds of each decision on a worker thread
// (the game's tables take a moment to build the first time) and hands the answers back on the
// window's thread.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <memory>
#include <mutex>
#include <optional>

#include "core/strategy_advice.h"

namespace tarvolin {

class StrategyAdvisor : public QObject {
  Q_OBJECT

 public:
  explicit StrategyAdvisor(QObject* parent = nullptr);
  ~StrategyAdvisor() override;

  // Starts building the tables of `game` in the background if they are not built yet.
  void Prepare(GameId game);

  // The values of the decision at once when everything they need is built; else nothing, and
  // Valued follows when they are ready. A newer request replaces an older one still waiting.
  std::optional<HoldValues> Value(const HoldDecision& decision);

  // Waits for the work under way (tests, and the window's end).
  void Wait();

 signals:
  void Valued(const tarvolin::HoldDecision& decision, const tarvolin::HoldValues& values);

 private:
  std::optional<HoldValues> ValueWith(const HoldDecision& d,
                                      std::shared_ptr<const StrategyTables> tables,
                                      std::shared_ptr<const DoubleDrawTable> first_draw);
  std::shared_ptr<const DoubleDrawTable> FirstDrawTable(const HoldDecision& d) const;

  QThreadPool pool_;
  mutable std::mutex mutex_;
  std::shared_ptr<const DoubleDrawTable> first_draw_;  // the last one built, with its stakes
  std::optional<HoldDecision> wanted_;                 // the newest request that waits
};

}  // namespace tarvolin
