#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "engine/timeline.h"

namespace engine {

// For work that would hold up a frame.
class Background {
 public:
  explicit Background(Timeline& timeline) : timeline_(timeline) {}

  // `work` runs on a thread of its own, so it must own all that it touches. `onDone` gets its
  // result on the game's thread.
  template <typename Work, typename OnDone>
  void run(Work work, OnDone onDone) {
    ++jobs_;
    await(std::async(std::launch::async, std::move(work)).share(), std::move(onDone));
  }

  bool isBusy() const { return jobs_ > 0; }

 private:
  static constexpr Milliseconds kPollPeriod = 10;

  template <typename Result, typename OnDone>
  void await(const std::shared_future<Result>& result, OnDone onDone) {
    timeline_.after(kPollPeriod, [this, result, onDone = std::move(onDone)] {
      if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return await(result, onDone);
      }
      --jobs_;
      onDone(result.get());
    });
  }

  Timeline& timeline_;
  int jobs_ = 0;
};

}  // namespace engine
