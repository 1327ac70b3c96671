// What the strategy advisor tells the player at a hold decision: the holds ranked, the best one
// marked, and what a worse hold cost. The window only shows these answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hold_values.h"
#include "core/poker_machine.h"

namespace tarvolin {

// Which draw the player is holding for.
enum class DrawStage {
  kSingle,       // the only draw
  kFirstOfTwo,   // the first draw of Double Draw: valued through the second
  kSecondOfTwo,  // the second draw of Double Draw: the first draw's discards are out of the deck
};

// One hold decision: the cards on the table and what they are played for.
struct HoldDecision {
  GameId game = kJacksOrBetter;
  FiveCards hand{};
  Stakes stakes;
  DrawStage stage = DrawStage::kSingle;
  std::vector<CardCode> dead;  // at the second draw: the cards discarded at the first

  bool operator==(const HoldDecision& o) const {
    return game == o.game && hand == o.hand && stakes.bet == o.stakes.bet &&
           stakes.jackpot == o.stakes.jackpot && stakes.jackpot_on == o.stakes.jackpot_on &&
           stage == o.stage && dead == o.dead;
  }
};

// Follows a machine from decision to decision: call Observe after every change of its state.
// It reports a new decision when the cards wait for the player's holds, and the player's hold
// when a draw starts.
class DecisionTracker {
 public:
  struct Event {
    std::optional<HoldDecision> decision;  // a new decision waits for holds
    std::optional<uint8_t> drawn_with;     // a draw of the current decision started: the hold
  };

  Event Observe(const PokerMachine& machine);

  // The decision waiting now (or last drawn), if any.
  const std::optional<HoldDecision>& current() const { return current_; }

 private:
  std::optional<HoldDecision> current_;
  bool waiting_ = false;  // the current decision still waits for its draw
  bool first_of_two_drawn_ = false;
  FiveCards first_hand_{};
  uint8_t first_held_ = 0;
};

// The hold of `held` (bit i = position i + 1) as the machine's own hold mask.
uint8_t HeldMask(const PokerMachine& machine);

// The stakes a decision is played for on the machine now.
Stakes CurrentStakes(const PokerMachine& machine);

// "Q♠ K♠ A♠", the held cards in hand order; "nothing" when none is held.
std::string HoldText(const FiveCards& hand, uint8_t held);

// "$4.62", "-$0.67": dollars to the cent.
std::string DollarText(double dollars);

// The value of `held` among the ranked holds.
double ValueOf(const HoldValues& values, uint8_t held);

// What the trainer says after a draw: "" when the player's hold was as good as the best (to a
// hundredth of a cent), else "Best was Q♠ K♠ A♠: $4.62; yours $3.95: -$0.67".
std::string TrainerVerdict(const FiveCards& hand, const HoldValues& values, uint8_t yours);

// The trainer's count of this game: holds worse than the best and what they cost together.
struct TrainerTally {
  int mistakes = 0;
  double cost = 0;  // dollars, positive

  // Counts a draw; returns whether it was a mistake.
  bool Count(const HoldValues& values, uint8_t yours);
  // "Trainer: 2 holds worse than the best, costing $1.37 in all"
  std::string Text() const;
};

}  // namespace tarvolin
