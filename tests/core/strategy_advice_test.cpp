#include "core/strategy_advice.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(StrategyAdvice, DollarsAndHeldCardsAsThePlayerReadsThem) {
  EXPECT_EQ(DollarText(4.624), "$4.62");
  EXPECT_EQ(DollarText(4.625001), "$4.63");
  EXPECT_EQ(DollarText(-0.67), "-$0.67");
  EXPECT_EQ(DollarText(-0.004), "$0.00");
  EXPECT_EQ(DollarText(4000), "$4000.00");
  const FiveCards hand = {MakeCard(12, kSpades), MakeCard(13, kSpades), MakeCard(1, kSpades),
                          MakeCard(10, kHearts), kJoker1};
  EXPECT_EQ(HoldText(hand, 0b00111), "Q♠ K♠ A♠");
  EXPECT_EQ(HoldText(hand, 0b11000), "10♥ Joker");
  EXPECT_EQ(HoldText(hand, 0), "nothing");
}

// The verdict and the tally agree: a hold worse than the best by more than rounding is a
// mistake costing the difference; the best hold, or one as good, is none.
TEST(StrategyAdvice, TrainerVerdictAndTally) {
  const FiveCards hand = {MakeCard(12, kSpades), MakeCard(13, kSpades), MakeCard(1, kSpades),
                          MakeCard(2, kHearts), MakeCard(7, kClubs)};
  // The three holds that matter lead; the rest trail far behind.
  HoldValues values{};
  for (int i = 0; i < 32; ++i) values[i] = {static_cast<uint8_t>(31 - i), 1.0 - i * 0.01};
  values[0] = {0b00111, 4.62};
  values[1] = {0b00011, 3.95};
  values[2] = {0b10111, 4.62 - 1e-9};  // as good, to rounding
  EXPECT_EQ(TrainerVerdict(hand, values, 0b00011), "Best was Q♠ K♠ A♠: $4.62; yours $3.95: -$0.67");
  EXPECT_EQ(TrainerVerdict(hand, values, 0b00111), "");
  EXPECT_EQ(TrainerVerdict(hand, values, 0b10111), "");
  TrainerTally tally;
  EXPECT_TRUE(tally.Count(values, 0b00011));
  EXPECT_FALSE(tally.Count(values, 0b00111));
  EXPECT_FALSE(tally.Count(values, 0b10111));
  EXPECT_EQ(tally.mistakes, 1);
  EXPECT_NEAR(tally.cost, 0.67, 1e-9);
  EXPECT_EQ(tally.Text(), "Trainer: 1 hold worse than the best, costing $0.67 in all");
}

}  // namespace
}  // namespace tarvolin
