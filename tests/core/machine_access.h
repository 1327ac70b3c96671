// Lets a test set the machine's state directly, as a dealer stacking the deck would.
#pragma once

#include "core/poker_machine.h"

namespace tarvolin {

class PokerMachineTestAccess {
 public:
  explicit PokerMachineTestAccess(PokerMachine& m) : m_(m) {}
  HandState& hand() { return m_.hand_; }
  Deck& deck() { return m_.deck_; }
  Statistics& stats() { return m_.stats_; }
  RoundState& round() { return m_.round_; }

 private:
  PokerMachine& m_;
};

inline PokerMachineTestAccess Rig(PokerMachine& m) { return PokerMachineTestAccess(m); }

}  // namespace tarvolin
