#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "desktop/decoding.h"

namespace desktop {

// Guesses what the next tap will show from what followed the same screen before (the views on
// either side of one, the panel that a tap opened there, the view left a moment ago), and from
// what came most often after any (the views that many lead to, the kit). What has never come, the
// game may foresee.
class Forecast {
 public:
  // Remembered for each screen, the latest first.
  static constexpr std::size_t kMostFollowers = 6;
  // Of those that came most often, foreseen after the followers.
  static constexpr std::size_t kMostFrequent = 3;
  // What came only once, such as the start screens, may never come again.
  static constexpr std::size_t kFewestArrivals = 2;

  // A frame's pictures, bottom first; the bottom one names the screen. Pictures smaller than
  // `smallest` bytes decode too quickly to be worth foreseeing.
  void noteFrame(const std::vector<Decoding>& pictures, std::size_t smallest);
  // What the game foresees first, then what followed the present screen before, the latest first,
  // then the rest of what the game foresees, then what came most often, none of them on the
  // screen now.
  std::vector<Decoding> next(const std::vector<Decoding>& foreseen = {},
                             const std::vector<Decoding>& first = {}) const;

 private:
  std::string screen_;
  std::unordered_set<std::string> shown_;
  std::unordered_map<std::string, std::deque<Decoding>> followers_;
  struct Arrivals {
    Decoding picture;
    std::size_t count = 0;
  };
  std::unordered_map<std::string, Arrivals> arrivals_;
};

}  // namespace desktop
