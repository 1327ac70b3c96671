#include "core/hand_rank.h"

#include "core/games.h"

namespace tarvolin {
namespace {

constexpr int kLowestRank = 2;
constexpr int kAce = 14;
constexpr int kWildSuit = 5;

bool IsOnePair(HandRank r) {
  return r == HAND_PAIR_TENS || r == HAND_PAIR_KINGS || r == HAND_PAIR_JACKS || r == HAND_LOW_PAIR;
}

// One pair of `rank` as the code the payout tables know.
HandRank PairOf(int rank) {
  if (rank >= 13) return HAND_PAIR_KINGS;
  if (rank == 11 || rank == 12) return HAND_PAIR_JACKS;
  if (rank == 10) return HAND_PAIR_TENS;
  return HAND_LOW_PAIR;
}

}  // namespace

std::string_view HandRankName(HandRank code) {
  switch (code) {
    case HAND_FOUR_DEUCES:
      return "HAND_FOUR_DEUCES";
    case HAND_PAIR_TENS:
      return "HAND_PAIR_TENS";
    case HAND_PAIR_KINGS:
      return "HAND_PAIR_KINGS";
    case HAND_NONE:
      return "HAND_NONE";
    case HAND_PAIR_JACKS:
      return "HAND_PAIR_JACKS";
    case HAND_LOW_PAIR:
      return "HAND_LOW_PAIR";
    case HAND_TWO_PAIR:
      return "HAND_TWO_PAIR";
    case HAND_THREE:
      return "HAND_THREE";
    case HAND_STRAIGHT:
      return "HAND_STRAIGHT";
    case HAND_FLUSH:
      return "HAND_FLUSH";
    case HAND_FULL_HOUSE:
      return "HAND_FULL_HOUSE";
    case HAND_FOUR:
      return "HAND_FOUR";
    case HAND_STRAIGHT_FLUSH:
      return "HAND_STRAIGHT_FLUSH";
    case HAND_ROYAL_WILD:
      return "HAND_ROYAL_WILD";
    case HAND_FIVE:
      return "HAND_FIVE";
    case HAND_ROYAL_NATURAL:
      return "HAND_ROYAL_NATURAL";
    default:
      return "";
  }
}

int CardRank(CardCode code, GameId game) {
  if (IsWildCard(code, game)) return 0;
  int r = code % 13;
  // A code below 0 (never dealt, but a caller may pass one) keeps its rank in 1..14 as well,
  // so that the counts by rank are never indexed outside their table.
  if (r < 0) r += 13;
  if (r == 0) return 13;
  if (r == 1) return kAce;
  return r;
}

HandRank AnalyseHandByRules(const FiveCards& cards, GameId game) {
  std::array<int, kAce + 1> count{};
  std::array<int, 5> suit{};
  int lo = kAce, hi = kLowestRank, w = 0;

  // 1. Ranks, suits and the counts of the natural cards.
  for (int i = 0; i < 5; ++i) {
    const int rank = CardRank(cards[i], game);
    if (rank != 0 && rank < lo) lo = rank;
    if (rank > hi) hi = rank;
    if (rank != 0) {
      suit[i] = Decompose(cards[i]).suit;
      ++count[rank];
    } else {
      suit[i] = kWildSuit;
      ++w;
    }
  }

  // 2. All four deuces come before any other test.
  if (game == kDeucesWild && w == 4) return HAND_FOUR_DEUCES;

  // 3. Flush: the wild cards fit any suit.
  bool flush = true;
  int flush_suit = -1;
  for (int s : suit) {
    if (s == kWildSuit) continue;
    if (flush_suit == -1) flush_suit = s;
    if (s != flush_suit) flush = false;
  }

  // 4. Straight. Wild cards that would have to sit above the ace move the window down to 10.
  if ((w == 1 && lo == 11) || (w == 2 && (lo == 11 || lo == 12)) ||
      (w == 3 && (lo == 11 || lo == 12 || lo == 13))) {
    lo = 10;
  }
  bool straight = true;
  int spare = w;
  auto fill_gaps = [&](int from, int to) {
    for (int rank = from; rank <= to; ++rank) {
      if (count[rank] == 0 && spare-- == 0) return false;
    }
    return true;
  };
  if (lo >= 11) {
    straight = false;
  } else if (lo <= 5 && hi == kAce) {
    straight = fill_gaps(2, 5);
  } else {
    straight = fill_gaps(lo, lo + 4);
  }

  // 5. Straights and flushes.
  HandRank result = HAND_NONE;
  if (straight && flush) {
    result = HAND_STRAIGHT_FLUSH;
    if (lo == 10) {
      // In One-Eyed King the wild king of diamonds stands in its own place in a diamond royal.
      const bool own_place = game == kOneEyedKing && flush_suit == kDiamonds;
      result = (w == 0 || own_place) ? HAND_ROYAL_NATURAL : HAND_ROYAL_WILD;
    }
  } else if (straight) {
    result = HAND_STRAIGHT;
  } else if (flush) {
    result = HAND_FLUSH;
  } else {
    // 6. Natural sets, scanned from the lowest rank up.
    int pair_rank = 0;
    for (int rank = kLowestRank; rank <= kAce; ++rank) {
      if (count[rank] == 4) {
        result = HAND_FOUR;
        break;
      }
      if (count[rank] == 3) {
        if (result == HAND_LOW_PAIR) {
          result = HAND_FULL_HOUSE;
          break;
        }
        result = HAND_THREE;
      } else if (count[rank] == 2) {
        if (result == HAND_THREE) {
          result = HAND_FULL_HOUSE;
          break;
        }
        if (result == HAND_LOW_PAIR) {
          result = HAND_TWO_PAIR;
          break;
        }
        result = HAND_LOW_PAIR;
        pair_rank = rank;
      }
    }
    // 7. One pair by its rank.
    if (result == HAND_LOW_PAIR) result = PairOf(pair_rank);
  }

  // 8. The wild cards raise what the natural cards made.
  if (w == 1) {
    if (IsOnePair(result)) {
      result = HAND_THREE;
    } else if (result == HAND_NONE) {
      result = PairOf(hi);
    } else if (result == HAND_THREE) {
      result = HAND_FOUR;
    } else if (result == HAND_FOUR) {
      result = HAND_FIVE;
    } else if (result == HAND_TWO_PAIR) {
      result = HAND_FULL_HOUSE;
    }
  } else if (w == 2) {
    if (IsOnePair(result)) {
      result = HAND_FOUR;
    } else if (result == HAND_NONE) {
      result = HAND_THREE;
    } else if (result == HAND_THREE) {
      result = HAND_FIVE;
    }
  } else if (w == 3) {
    if (result == HAND_NONE || result == HAND_STRAIGHT || result == HAND_FLUSH) {
      result = HAND_FOUR;
    } else if (IsOnePair(result)) {
      result = HAND_FIVE;
    }
  }
  return result;
}

}  // namespace tarvolin
