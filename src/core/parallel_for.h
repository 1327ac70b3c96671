// Splitting a loop of independent items over worker threads.
#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace tarvolin {

// The number of workers to use for `requested` (0: one per core this process may run on).
inline int WorkerCount(int requested) {
  if (requested > 0) return requested;
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return n;
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

// Runs fn(worker, item) for every item in 0..count-1, the items handed out in order to
// `workers` threads (the calling thread is one of them). Returns when every item is done.
template <typename Fn>
void ParallelFor(int64_t count, int workers, Fn&& fn) {
  workers = static_cast<int>(std::min<int64_t>(std::max(workers, 1), std::max<int64_t>(count, 1)));
  std::atomic<int64_t> next{0};
  auto run = [&](int worker) {
    for (int64_t item; (item = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
      fn(worker, item);
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(workers - 1);
  for (int w = 1; w < workers; ++w) threads.emplace_back(run, w);
  run(0);
  for (std::thread& t : threads) t.join();
}

}  // namespace tarvolin
