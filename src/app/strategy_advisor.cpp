#include "app/strategy_advisor.h"

#include <QMetaObject>
#include <QPointer>
#include <exception>

namespace tarvolin {
namespace {

// The first-draw table of Double Draw is built on one thread (about a quarter of a second), so
// that a deal's pictures and sound keep the other cores even on a machine of two.
constexpr int kWorkers = 1;

bool SameStakes(const Stakes& a, const Stakes& b) {
  return a.bet == b.bet && a.jackpot_on == b.jackpot_on &&
         (a.bet != 5 || !a.jackpot_on || a.jackpot == b.jackpot);
}

}  // namespace

StrategyAdvisor::StrategyAdvisor(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(1);
  qRegisterMetaType<tarvolin::HoldDecision>();
  qRegisterMetaType<tarvolin::HoldValues>();
}

StrategyAdvisor::~StrategyAdvisor() { pool_.waitForDone(); }

void StrategyAdvisor::Wait() { pool_.waitForDone(); }

void StrategyAdvisor::Prepare(GameId game) {
  if (GameTablesIfBuilt(game)) return;
  pool_.start([game] { GameTables(game); });
}

std::shared_ptr<const DoubleDrawTable> StrategyAdvisor::FirstDrawTable(
    const HoldDecision& d) const {
  std::lock_guard lock(mutex_);
  if (first_draw_ && first_draw_->tables().game() == d.game &&
      SameStakes(first_draw_->stakes(), d.stakes)) {
    return first_draw_;
  }
  return nullptr;
}

std::optional<HoldValues> StrategyAdvisor::ValueWith(
    const HoldDecision& d, std::shared_ptr<const StrategyTables> tables,
    std::shared_ptr<const DoubleDrawTable> first_draw) {
  if (!tables) return std::nullopt;
  try {
    if (d.stage == DrawStage::kFirstOfTwo) {
      if (!first_draw) return std::nullopt;
      return first_draw->RankHolds(d.hand);
    }
    return RankHolds(*tables, d.hand, d.stakes, d.dead);
  } catch (const std::exception&) {
    // Cards the engine refuses (none that a dealt hand holds): no advice rather than no game.
    return std::nullopt;
  }
}

std::optional<HoldValues> StrategyAdvisor::Value(const HoldDecision& decision) {
  if (auto now = ValueWith(decision, GameTablesIfBuilt(decision.game), FirstDrawTable(decision))) {
    return now;
  }
  {
    std::lock_guard lock(mutex_);
    const bool queued = wanted_.has_value();
    wanted_ = decision;
    if (queued) return std::nullopt;  // the task under way picks up the newest request
  }
  QPointer<StrategyAdvisor> self(this);
  pool_.start([this, self] {
    for (;;) {
      HoldDecision d;
      {
        std::lock_guard lock(mutex_);
        if (!wanted_) return;
        d = *wanted_;
      }
      std::shared_ptr<const StrategyTables> tables;
      std::shared_ptr<const DoubleDrawTable> first_draw;
      try {
        tables = GameTables(d.game);
        if (d.stage == DrawStage::kFirstOfTwo) {
          first_draw = FirstDrawTable(d);
          if (!first_draw) {
            first_draw = DoubleDrawTable::Build(tables, d.stakes, kWorkers);
            std::lock_guard lock(mutex_);
            first_draw_ = first_draw;
          }
        }
      } catch (const std::exception&) {
        tables.reset();  // no advice for this decision
      }
      const std::optional<HoldValues> values = ValueWith(d, tables, first_draw);
      {
        std::lock_guard lock(mutex_);
        if (wanted_ && !(*wanted_ == d)) continue;  // a newer decision came meanwhile
        wanted_.reset();
      }
      if (values) {
        QMetaObject::invokeMethod(
            this,
            [self, d, v = *values] {
              if (self) emit self->Valued(d, v);
            },
            Qt::QueuedConnection);
      }
      return;
    }
  });
  return std::nullopt;
}

}  // namespace tarvolin
