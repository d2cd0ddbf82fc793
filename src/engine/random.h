#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

// The same seed gives the same draws on every machine, which the standard distributions do not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  // From `low` to `high`, both included.
  int between(int low, int high) {
    return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
  }

  // From 0 up to `limit`.
  float upTo(float limit) { return limit * static_cast<float>(generator_() >> 8) / (1 << 24); }

  template <typename Range>
  const auto& pick(const Range& choices) {
    return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
