// A long evening at the machine: many random rounds through the player's own inputs, with the
// money checked against the payout tables after every one of them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "core/fake_host.h"
#include "core/hand_rank.h"
#include "core/payout_table.h"
#include "core/poker_machine.h"

namespace tarvolin {
namespace {

using test::FakeHost;

// What the final hand pays by the table of `game`, at `bet`, with the jackpot at `jackpot`.
int64_t PaidByTheTable(const PokerMachine& m, int bet, int32_t jackpot) {
  const HandState& h = m.hand();
  const HandRank rank =
      AnalyseHand({h.Cards[1], h.Cards[2], h.Cards[3], h.Cards[4], h.Cards[5]}, m.game_id());
  if (rank == HAND_ROYAL_NATURAL && bet == 5) return jackpot;
  const std::optional<PayingHand> row = PayingRow(m.game_id(), rank);
  if (!row) return 0;
  return int64_t{bet} * GetPayoutTable(m.game_id()).row[row->row].per_dollar;
}

int ComparisonRank(CardCode c) {
  const int r = c % 13;
  return r == 0 ? 13 : r == 1 ? 14 : r;
}

TEST(LongPlay, AHundredThousandRandomRoundsKeepTheMoneyExact) {
  FakeHost host;
  std::mt19937_64 dice(20261224);
  uint64_t seed = 1;
  PokerMachine m(host, Random([&seed] { return seed++; }));
  host.machine = &m;
  m.NewGame();
  auto roll = [&](int n) { return static_cast<int>(dice() % static_cast<uint64_t>(n)); };

  constexpr int kRounds = 100000;
  int wins = 0, doubles = 0, new_games = 0, royals = 0, second_draws = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    host.log.clear();
    host.delays.clear();
    // Between rounds the player may change the game and the options.
    if (roll(40) == 0) m.SelectGame(static_cast<GameId>(1 + roll(kGameCount)), false);
    if (roll(25) == 0) {
      m.options().double_draw = !m.options().double_draw;
      m.SetDoubleDraw(m.options().double_draw);
    }
    if (roll(25) == 0) m.options().double_or_nothing = !m.options().double_or_nothing;
    if (roll(200) == 0) m.ToggleJackpot();
    if (m.hand().Cash == 0) {  // after a lost pick: the player starts a new game
      m.NewGame();
      ++new_games;
    }
    const int64_t cash_before = m.hand().Cash;
    const int16_t played_before = m.stats().HandsPlayed;
    const int32_t jackpot_before = m.round().Jackpot;
    ASSERT_EQ(m.hand().Bet, 0);

    // The bet: one to five dollars, by "+" or at once by the maximum.
    if (roll(3) == 0) m.ClickBetMax();
    for (int k = roll(5); k >= 0; --k) m.ClickBetMore();
    const int bet = m.hand().Bet;
    ASSERT_GE(bet, 1);
    ASSERT_EQ(m.hand().Cash, cash_before - bet);

    // The deal, holds, and one or two draws.
    m.ClickDeal();
    const bool two_draws = m.round().SecondDrawPending || m.round().DoubleDraw;
    for (int draw = 0; draw < 2 && !m.round().ReadyToDeal; ++draw) {
      for (int p = 1; p <= kPositions; ++p) {
        if (roll(2) == 0) m.ClickHoldButton(p);
      }
      m.ClickDeal();
    }
    if (two_draws) ++second_draws;
    ASSERT_TRUE(m.round().ReadyToDeal) << "round " << round;
    const bool jackpot_running = m.options().jackpot;
    int64_t win = PaidByTheTable(m, bet, jackpot_before);
    const bool natural_royal_at_five =
        bet == 5 && AnalyseHand({m.hand().Cards[1], m.hand().Cards[2], m.hand().Cards[3],
                                 m.hand().Cards[4], m.hand().Cards[5]},
                                m.game_id()) == HAND_ROYAL_NATURAL;
    if (natural_royal_at_five) {
      ++royals;
      // The jackpot may have grown during the deal; it starts again after paying.
      EXPECT_EQ(m.round().Jackpot, kJackpotStart);
      if (jackpot_running) win = std::max<int64_t>(win, m.round().Win + m.hand().Credits);
    }
    if (win > 0) ++wins;

    // Double or Nothing while it is offered, for wins small enough to count quickly.
    while (m.round().DoubleOrNothingOffered) {
      ASSERT_GT(win, 0);
      if (win > 2000 || roll(2) == 0) {
        m.TakeWin();
        break;
      }
      m.StartDoubleOrNothing();
      const int pick = 2 + roll(4);
      const int dealer = ComparisonRank(m.hand().Cards[1]);
      const int picked = ComparisonRank(m.hand().Cards[pick]);
      m.PickCard(pick);
      ++doubles;
      if (picked > dealer) win = std::min<int64_t>(win * 2, INT32_MAX);
      if (picked < dealer) win = 0;
    }

    // The money adds up: what was bet left the cash, what the rules pay came back.
    int64_t expected = cash_before - bet + win;
    if (expected == 0 && !host.Only("broke").empty()) {
      expected = 1000;  // broke: the dialog, then a fresh game
      ++new_games;
    }
    ASSERT_EQ(m.hand().Cash, expected)
        << "round " << round << " game " << m.game_id() << " bet " << bet << " win " << win;
    ASSERT_EQ(m.hand().Bet, 0);
    ASSERT_EQ(m.hand().Credits, 0);
    ASSERT_EQ(m.round().Win, 0);
    if (expected != 1000 || host.Only("broke").empty()) {
      ASSERT_EQ(m.stats().HandsPlayed, std::min<int>(played_before + 1, INT16_MAX));
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The mix was a real one.
  EXPECT_GT(wins, kRounds / 8);
  EXPECT_GT(doubles, 1000);
  EXPECT_GT(second_draws, 1000);
  EXPECT_GT(new_games, 0);
  RecordProperty("seconds", std::to_string(seconds));
  RecordProperty("royals", royals);
}

// The counters are 16-bit in game files: they stop at their top instead of turning negative.
TEST(LongPlay, TheCountersStopAtTheirTop) {
  FakeHost host;
  PokerMachine m(host, Random([] { return uint64_t{5}; }));
  host.machine = &m;
  m.NewGame();
  MachineRecord r = m.Save();
  r.HandsPlayed = r.HandsWon = r.DoNPlayed = r.DoNWon = r.DoNOffers = INT16_MAX;
  r.DoubleOrNothing = true;
  r.Cash = 100000;
  m.Restore(r);
  m.options().double_or_nothing = true;
  for (int round = 0; round < 300; ++round) {
    m.ClickBetMax();
    m.ClickDeal();
    m.ClickDeal();
    if (m.round().DoubleOrNothingOffered) {
      m.StartDoubleOrNothing();
      m.PickCard(2);
      if (m.round().DoubleOrNothingOffered) m.TakeWin();
    }
  }
  for (int16_t counter : {m.stats().HandsPlayed, m.stats().HandsWon, m.stats().DoNPlayed,
                          m.stats().DoNWon, m.stats().DoNOffers}) {
    EXPECT_EQ(counter, INT16_MAX);
  }
  EXPECT_NE(m.table().statistics.find("32767/32767"), std::string::npos) << m.table().statistics;
}

}  // namespace
}  // namespace tarvolin
