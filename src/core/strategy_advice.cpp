/*
 * Follows a machine from one hold decision to the next and puts the worth of the player's holds
 * into words. Observe alternates between two states: waiting for holds, entered when WaitsForHolds
 * finds the cards ready, and drawn, entered when Deal goes off. The decision it reports carries
 * the cards, stakes and stage from which holds can be valued. TrainerVerdict and TrainerTally
 * compare a hold mask with a HoldValues list, which must not be empty and must have its best hold
 * first. In hands and masks alike, element or bit i means table position i + 1.
 */
#include "core/strategy_advice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvolin {
namespace {

std::string CardText(CardCode code) {
  if (IsJoker(code)) return "Joker";
  static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  static const char* const kSuits[] = {"\u2660", "\u2666", "\u2663", "\u2665"};
  const RankSuit rs = Decompose(code);
  return std::string(kRanks[rs.rank - 1]) + kSuits[rs.suit];
}

bool WaitsForHolds(const PokerMachine& m) {
  if (m.round().ReadyToDeal || m.round().DoubleOrNothingPick) return false;
  // Position 1 can speak for all, because DealOrDraw enables the five hold buttons together.
  if (!m.table().deal_enabled || !m.table().pos[1].hold_enabled) return false;
  // Only a hand waiting for its draw has the Draw caption (the machine enables its controls on
  // the way to paying a hand too).
  if (m.table().deal_caption != "Draw" && m.table().deal_caption != "Draw #2") return false;
  const std::string& hold = m.table().pos[1].hold_caption;
  if (hold != "Hold" && hold != "Discard") return false;
  for (int p = 1; p <= kPositions; ++p) {
    if (m.hand().FaceDown[p] || m.hand().Cards[p] < 1) return false;
  }
  return true;
}

FiveCards HandOf(const PokerMachine& m) {
  const auto& c = m.hand().Cards;
  return {c[1], c[2], c[3], c[4], c[5]};
}

}  // namespace

uint8_t HeldMask(const PokerMachine& machine) {
  uint8_t held = 0;
  for (int p = 1; p <= kPositions; ++p) {
    if (machine.hand().Held[p] != 0) held |= static_cast<uint8_t>(1u << (p - 1));
  }
  return held;
}

Stakes CurrentStakes(const PokerMachine& machine) {
  Stakes s;
  // A bet still at 0 is valued as a bet of 1.
  s.bet = std::clamp<int>(machine.hand().Bet, 1, 5);
  s.jackpot = machine.round().Jackpot;
  s.jackpot_on = machine.options().jackpot;
  return s;
}

DecisionTracker::Event DecisionTracker::Observe(const PokerMachine& m) {
  Event event;
  if (m.round().ReadyToDeal) {
    // The round is over (or not begun): a decision that waited was never drawn.
    waiting_ = false;
    first_of_two_drawn_ = false;
    return event;
  }
  // DealOrDraw switches Deal off and reports the change before it replaces a card, so the holds
  // and cards seen here are still the ones the player decided on.
  if (waiting_ && !m.table().deal_enabled) {
    // The draw has started; the holds are the player's.
    waiting_ = false;
    event.drawn_with = HeldMask(m);
    if (current_ && current_->stage == DrawStage::kFirstOfTwo) {
      first_of_two_drawn_ = true;
      first_hand_ = current_->hand;
      first_held_ = *event.drawn_with;
    }
    return event;
  }
  // Toggling a hold changes the state too; waiting_ keeps the same decision from being announced
  // again.
  if (!waiting_ && WaitsForHolds(m)) {
    HoldDecision d;
    d.game = m.game_id();
    d.hand = HandOf(m);
    d.stakes = CurrentStakes(m);
    if (m.round().SecondDrawPending) {
      d.stage = DrawStage::kFirstOfTwo;
      first_of_two_drawn_ = false;
    } else if (first_of_two_drawn_) {
      d.stage = DrawStage::kSecondOfTwo;
      for (int i = 0; i < 5; ++i) {
        // With positions 1 and 3 held the mask is 00101 in binary, so the cards of positions 2, 4
        // and 5 are dead.
        if (!(first_held_ >> i & 1)) d.dead.push_back(first_hand_[i]);
      }
      first_of_two_drawn_ = false;
    }
    waiting_ = true;
    current_ = d;
    event.decision = d;
  }
  return event;
}

std::string HoldText(const FiveCards& hand, uint8_t held) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (!(held >> i & 1)) continue;
    if (!text.empty()) text += ' ';
    text += CardText(hand[i]);
  }
  return text.empty() ? "nothing" : text;
}

std::string DollarText(double dollars) {
  const long long cents = std::llround(dollars * 100);
  char buf[48];
  // The sign is printed apart because -67 cents has 0 whole dollars, and a zero would lose the
  // minus.
  std::snprintf(buf, sizeof buf, "%s$%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                std::llabs(cents) % 100);
  return buf;
}

double ValueOf(const HoldValues& values, uint8_t held) {
  for (const HoldValue& v : values) {
    if (v.held == held) return v.value;
  }
  return 0;
}

namespace {
// Holds within this of the best count as the best: rounding, not play.
constexpr double kSameValue = 1e-4;
}  // namespace

std::string TrainerVerdict(const FiveCards& hand, const HoldValues& values, uint8_t yours) {
  const HoldValue& best = values[0];
  const double mine = ValueOf(values, yours);
  // A hold tied with the best has another mask but is no mistake, hence the second test. Count
  // applies the same two, so it returns false exactly when this text is empty.
  if (best.held == yours || best.value - mine < kSameValue) return "";
  return "Best was " + HoldText(hand, best.held) + ": " + DollarText(best.value) + "; yours " +
         DollarText(mine) + ": " + DollarText(mine - best.value);
}

bool TrainerTally::Count(const HoldValues& values, uint8_t yours) {
  const double lost = values[0].value - ValueOf(values, yours);
  if (values[0].held == yours || lost < kSameValue) return false;
  ++mistakes;
  cost += lost;
  return true;
}

std::string TrainerTally::Text() const {
  return "Trainer: " + std::to_string(mistakes) +
         (mistakes == 1 ? " hold worse than the best" : " holds worse than the best") +
         ", costing " + DollarText(cost) + " in all";
}

}  // namespace tarvolin
