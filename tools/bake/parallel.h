#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace bake {

// Calls work(item) for every item, on up to this many threads. It must not throw.
template <typename Items, typename Work>
void inParallel(Items& items, unsigned threads, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (unsigned started = 0; started < threads; ++started) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
    });
  }
}

}  // namespace bake
