#pragma once
// ParallelFor of simulator.h: the indices are handed out one at a time from a shared counter, so
// fast and slow deals balance across the threads.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

template <class Work>
void ParallelFor(int count, int threads, Work&& work) {
  const int workers = std::min(ResolveThreads(threads), std::max(count, 1));
  std::atomic<int> next{0};
  auto run = [&] {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i);
  };
  if (workers <= 1) {
    run();
    return;
  }
  std::vector<std::thread> pool;
  pool.reserve(workers);
  for (int w = 0; w < workers; ++w) pool.emplace_back(run);
  for (std::thread& t : pool) t.join();
}
