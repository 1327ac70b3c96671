// Sets of 0 to 5 cards and their indices: set k of the sorted card indices s[0] < ... < s[k-1]
// has the index C(s[0], 1) + C(s[1], 2) + ... + C(s[k-1], k), which numbers the sets of k
// cards of the deck 0 .. C(deck, k) - 1 in colexicographic order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/parallel_for.h"

namespace tarvolin::card_sets {

inline constexpr int kMaxDeck = 54;

struct Binomials {
  int64_t c[kMaxDeck + 2][7];
};

constexpr Binomials MakeBinomials() {
  Binomials b{};
  for (int n = 0; n <= kMaxDeck + 1; ++n) {
    b.c[n][0] = 1;
    for (int k = 1; k <= 6; ++k) b.c[n][k] = n == 0 ? 0 : b.c[n - 1][k - 1] + b.c[n - 1][k];
  }
  return b;
}

inline constexpr Binomials kBinomials = MakeBinomials();

// C(n, k) for 0 <= n <= 55, 0 <= k <= 6.
inline int64_t C(int n, int k) { return kBinomials.c[n][k]; }

// Advances the sorted set s[0..k) to the next one in index order.
inline void NextSet(int* s, int k) {
  int i = 0;
  while (i + 1 < k && s[i] + 1 == s[i + 1]) {
    s[i] = i;
    ++i;
  }
  ++s[i];
}

// The first set of k cards whose highest card is `top`, and its index.
inline int32_t FirstSetWithTop(int* s, int k, int top) {
  for (int i = 0; i + 1 < k; ++i) s[i] = i;
  s[k - 1] = top;
  return static_cast<int32_t>(C(top, k));
}

// The set of k cards with `index`.
inline void SetOfIndex(int64_t index, int k, int* s) {
  for (int i = k - 1; i >= 0; --i) {
    int c = i;
    while (C(c + 1, i + 1) <= index) ++c;
    s[i] = c;
    index -= C(c, i + 1);
  }
}

// Calls fn(x, index) for every card x of the deck outside the sorted k-set s, with the index
// of the (k+1)-set s + x.
template <typename Fn>
inline void ForEachSuperset(const int* s, int k, int deck, Fn&& fn) {
  int64_t low[6], high[6];
  low[0] = 0;
  for (int i = 0; i < k; ++i) low[i + 1] = low[i] + C(s[i], i + 1);
  high[k] = 0;
  for (int i = k - 1; i >= 0; --i) high[i] = high[i + 1] + C(s[i], i + 2);
  int j = 0;  // members of s below x
  for (int x = 0; x < deck; ++x) {
    if (j < k && s[j] == x) {
      ++j;
      continue;
    }
    fn(x, static_cast<int32_t>(low[j] + C(x, j + 1) + high[j]));
  }
}

// Level k from level k+1 of a table of `width` sums per set: a five-card hand containing a
// k-set S contains 5 - k of the sets S + x, so the sum over x counts it 5 - k times.
template <typename Out, typename In>
void SumLevel(int k, int deck, int width, const In& in, std::vector<Out>& out, int workers) {
  using Sum = std::conditional_t<std::is_floating_point_v<Out>, double, int64_t>;
  out.assign(C(deck, k) * width, Out{});
  const int divisor = 5 - k;
  auto one_top = [&](int, int64_t item) {
    const int top = deck - 1 - static_cast<int>(item);
    int s[5];
    int32_t index = k == 0 ? 0 : FirstSetWithTop(s, k, top);
    const int64_t count = k == 0 ? 1 : C(top, k - 1);
    Sum sum[16];
    for (int64_t n = 0; n < count; ++n, ++index) {
      std::fill(sum, sum + width, Sum{});
      ForEachSuperset(s, k, deck, [&](int, int32_t up) {
        for (int r = 0; r < width; ++r) sum[r] += in[static_cast<size_t>(up) * width + r];
      });
      for (int r = 0; r < width; ++r) {
        out[static_cast<size_t>(index) * width + r] = static_cast<Out>(sum[r] / divisor);
      }
      if (k > 0) NextSet(s, k);
    }
  };
  if (k == 0) {
    one_top(0, 0);
  } else {
    ParallelFor(deck - (k - 1), workers, one_top);
  }
}

}  // namespace tarvolin::card_sets
