// AnalyseHand: the answer of AnalyseHandByRules looked up in a table per game.
//
// What a hand makes depends only on how many cards of each rank it holds (the wild cards counted
// as a fourteenth rank) and on whether its natural cards share a suit, and if so whether that suit
// is diamonds (a wild king of diamonds stands in its own place in a diamond royal). Each card is a
// 64-bit word holding a one in its rank's 3-bit field and, for a natural card, a one in its suit's
// 3-bit field; the sum of a hand's five words holds both counts. A perfect hash, the same for every
// game, gives each of the possible rank counts a slot of its own, and a game's slot keeps the
// counts again (so that a hand outside the tables, with a repeated card, is told apart) and the
// answer for each of the three suit cases. The tables are filled by asking AnalyseHandByRules
// about one hand of each kind that the 54 cards can make.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/hand_rank.h"

namespace tarvolin {
namespace {

constexpr int kRankFields = 14;  // ranks 2..ace in fields 0..12, the wild cards in field 13
constexpr int kWildField = 13;
constexpr int kSuitShift = 3 * kRankFields;  // four 3-bit suit counts above the rank counts
constexpr uint64_t kRankMask = (uint64_t{1} << kSuitShift) - 1;
constexpr uint64_t kSuitMask = uint64_t{0xFFF} << kSuitShift;
constexpr uint64_t kBadCard = uint64_t{1} << 56;  // the word of a code outside 1..54

constexpr int kSlotBits = 14;
constexpr int kBucketBits = 11;
constexpr uint32_t kSlots = 1u << kSlotBits;

// The answer field of a slot: 5 bits a suit case, the code plus 4, or kNoAnswer.
constexpr int kAnswerBits = 5;
constexpr uint64_t kNoAnswer = 31;
constexpr int kKeyShift = 3 * kAnswerBits;
constexpr uint64_t kEmptySlot = ~uint64_t{0};

// Suit case of a hand from its suit counts: 0 mixed, 1 one suit but diamonds, 2 diamonds (or no
// natural card at all, which the rules count as one suit that is not diamonds: case 1); kept as
// the shift of its answer in a slot.
constexpr std::array<uint8_t, 4096> kAnswerShift = [] {
  std::array<uint8_t, 4096> cases{};
  for (int counts = 0; counts < 4096; ++counts) {
    int suits = 0, last = -1;
    for (int s = 0; s < 4; ++s) {
      if ((counts >> (3 * s)) & 7) {
        ++suits;
        last = s;
      }
    }
    cases[counts] = kAnswerBits * (suits > 1 ? 0 : (last == kDiamonds ? 2 : 1));
  }
  return cases;
}();

int AnswerShift(uint64_t sum) { return kAnswerShift[(sum & kSuitMask) >> kSuitShift]; }

// The hash: the key times `multiplier` picks a bucket from its top bits and a slot from the bits
// below, moved by the bucket's displacement.
struct PerfectHash {
  uint64_t multiplier = 0;
  std::array<uint16_t, 1u << kBucketBits> displacement{};

  uint32_t Slot(uint64_t key) const {
    const uint64_t p = key * multiplier;
    const uint32_t home = static_cast<uint32_t>(p >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1);
    return home ^ displacement[p >> (64 - kBucketBits)];
  }
};

struct GameTable {
  PerfectHash hash;
  std::array<uint64_t, 64> card_word;  // by code & 63
  std::array<uint64_t, kSlots> slot;   // key << kKeyShift | three answers, or kEmptySlot
};

// Every rank count of five cards that 54 cards can make: at most four of a natural rank, at most
// five wild cards (four deuces and two jokers).
std::vector<uint64_t> EveryRankCount() {
  std::vector<uint64_t> keys;
  std::array<int, kRankFields> count{};
  auto fill = [&](auto&& self, int field, int left) -> void {
    if (field == kRankFields) {
      if (left != 0) return;
      uint64_t key = 0;
      for (int f = 0; f < kRankFields; ++f) key |= uint64_t(count[f]) << (3 * f);
      keys.push_back(key);
      return;
    }
    const int most = std::min(left, field == kWildField ? 5 : 4);
    for (int c = 0; c <= most; ++c) {
      count[field] = c;
      self(self, field + 1, left - c);
    }
    count[field] = 0;
  };
  fill(fill, 0, 5);
  return keys;
}

// Hash and displace: the largest buckets first, each moved to the first displacement at which all
// its keys land in free slots. Tries multipliers from a fixed sequence until one works, so the
// result is the same on every run.
PerfectHash MakePerfectHash(const std::vector<uint64_t>& keys) {
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (;;) {
    // splitmix64
    seed += 0x9E3779B97F4A7C15ull;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    PerfectHash hash;
    hash.multiplier = (z ^ (z >> 31)) | 1;

    std::vector<std::vector<uint32_t>> buckets(1u << kBucketBits);
    for (uint64_t key : keys) {
      buckets[(key * hash.multiplier) >> (64 - kBucketBits)].push_back(hash.Slot(key));
    }
    std::vector<uint32_t> order(buckets.size());
    for (uint32_t b = 0; b < order.size(); ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });
    std::vector<bool> used(kSlots);
    bool placed_all = true;
    for (uint32_t b : order) {
      const std::vector<uint32_t>& homes = buckets[b];  // slots at displacement 0
      if (homes.empty()) break;
      bool placed = false;
      for (uint32_t d = 0; d < kSlots && !placed; ++d) {
        placed = true;
        for (size_t i = 0; i < homes.size() && placed; ++i) {
          if (used[homes[i] ^ d]) placed = false;
          for (size_t j = 0; j < i && placed; ++j) placed = homes[j] != homes[i];
        }
        if (placed) {
          hash.displacement[b] = static_cast<uint16_t>(d);
          for (uint32_t h : homes) used[h ^ d] = true;
        }
      }
      if (!placed) {
        placed_all = false;
        break;
      }
    }
    if (placed_all) return hash;
  }
}

const std::vector<uint64_t>& RankCounts() {
  static const std::vector<uint64_t> keys = EveryRankCount();
  return keys;
}

const PerfectHash& Hash() {
  static const PerfectHash hash = MakePerfectHash(RankCounts());
  return hash;
}

uint64_t CardWord(CardCode code, GameId game) {
  if (code < 1 || code > 54) return kBadCard;
  const int rank = CardRank(code, game);
  if (rank == 0) return uint64_t{1} << (3 * kWildField);
  return (uint64_t{1} << (3 * (rank - 2))) |
         (uint64_t{1} << (kSuitShift + 3 * Decompose(code).suit));
}

// The codes of each rank field in `game`.
using CodesByField = std::array<std::vector<CardCode>, kRankFields>;

// One hand of rank count `key` in suit case `suit_case` made of distinct cards of the 54, if there
// is one.
bool MakeHand(uint64_t key, int suit_case, const CodesByField& codes, FiveCards* hand) {
  std::array<int, kRankFields> count{};
  int naturals = 0;
  bool repeats = false;
  for (int f = 0; f < kRankFields; ++f) {
    count[f] = static_cast<int>((key >> (3 * f)) & 7);
    if (count[f] > static_cast<int>(codes[f].size())) return false;
    if (f != kWildField) {
      naturals += count[f];
      repeats = repeats || count[f] > 1;
    }
  }
  auto suit_of = [](CardCode c) { return Decompose(c).suit; };
  int n = 0;
  for (int i = 0; i < count[kWildField]; ++i) (*hand)[n++] = codes[kWildField][i];
  if (suit_case != 0) {
    // One suit: a natural card of that suit for each rank present.
    if (repeats || (naturals == 0 && suit_case != 1)) return false;
    for (int suit = 0; suit < 4; ++suit) {
      if ((suit == kDiamonds) != (suit_case == 2)) continue;
      int m = n;
      bool all = true;
      for (int f = 0; f < kWildField && all; ++f) {
        if (count[f] == 0) continue;
        auto it = std::find_if(codes[f].begin(), codes[f].end(),
                               [&](CardCode c) { return suit_of(c) == suit; });
        if (it == codes[f].end())
          all = false;
        else
          (*hand)[m++] = *it;
      }
      if (all) return true;
    }
    return false;
  }
  // Mixed suits: the first cards of each rank, then, if they still share a suit, one of them
  // swapped for another of its rank.
  if (naturals < 2) return false;
  std::array<int, 5> field_of{};
  for (int f = 0; f < kWildField; ++f) {
    for (int i = 0; i < count[f]; ++i) {
      field_of[n] = f;
      (*hand)[n++] = codes[f][i];
    }
  }
  auto mixed = [&] {
    int first = -1;
    for (int i = count[kWildField]; i < 5; ++i) {
      if (first == -1)
        first = suit_of((*hand)[i]);
      else if (suit_of((*hand)[i]) != first)
        return true;
    }
    return false;
  };
  if (mixed()) return true;
  for (int i = count[kWildField]; i < 5; ++i) {
    const std::vector<CardCode>& same_rank = codes[field_of[i]];
    for (CardCode other : same_rank) {
      const CardCode was = (*hand)[i];
      if (other == was) continue;
      (*hand)[i] = other;
      if (mixed()) return true;
      (*hand)[i] = was;
    }
  }
  return false;
}

std::unique_ptr<GameTable> MakeGameTable(GameId game) {
  auto table = std::make_unique<GameTable>();
  for (int c = 0; c < 64; ++c) table->card_word[c] = CardWord(static_cast<CardCode>(c), game);
  table->slot.fill(kEmptySlot);
  table->hash = Hash();
  CodesByField codes;
  for (CardCode c = 1; c <= 54; ++c) {
    const int rank = CardRank(c, game);
    codes[rank == 0 ? kWildField : rank - 2].push_back(c);
  }
  for (uint64_t key : RankCounts()) {
    uint64_t slot = key << kKeyShift;
    for (int suit_case = 0; suit_case < 3; ++suit_case) {
      FiveCards hand;
      uint64_t answer = kNoAnswer;
      if (MakeHand(key, suit_case, codes, &hand)) answer = AnalyseHandByRules(hand, game) + 4;
      slot |= answer << (kAnswerBits * suit_case);
    }
    table->slot[table->hash.Slot(key)] = slot;
  }
  return table;
}

std::array<std::atomic<const GameTable*>, kGameCount + 1> g_tables{};

[[gnu::noinline]] const GameTable* BuildGameTable(GameId game) {
  static std::mutex building;
  static std::array<std::unique_ptr<GameTable>, kGameCount + 1> owned;
  std::lock_guard lock(building);
  if (!owned[game]) {
    owned[game] = MakeGameTable(game);
    g_tables[game].store(owned[game].get(), std::memory_order_release);
  }
  return owned[game].get();
}

// Kept out of AnalyseHand so that its common path needs no stack frame.
[[gnu::noinline]] HandRank AnalyseHandFirstTime(const FiveCards& cards, GameId game) {
  BuildGameTable(game);
  return AnalyseHand(cards, game);
}

}  // namespace

HandRank AnalyseHand(const FiveCards& cards, GameId game) {
  if (!IsValidGame(game)) return AnalyseHandByRules(cards, game);
  const GameTable* table = g_tables[game].load(std::memory_order_acquire);
  if (table == nullptr) return AnalyseHandFirstTime(cards, game);
  const std::array<uint64_t, 64>& word = table->card_word;
  const uint64_t sum = word[cards[0] & 63] + word[cards[1] & 63] + word[cards[2] & 63] +
                       word[cards[3] & 63] + word[cards[4] & 63];
  const uint64_t key = sum & ~kSuitMask;
  const uint64_t slot = table->slot[table->hash.Slot(key)];
  const uint64_t answer = (slot >> AnswerShift(sum)) & kNoAnswer;
  if ((slot >> kKeyShift) != key || answer == kNoAnswer) return AnalyseHandByRules(cards, game);
  return static_cast<HandRank>(static_cast<int>(answer) - 4);
}

}  // namespace tarvolin
