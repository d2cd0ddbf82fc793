/*
 * Learns from successive frames which pictures tend to appear next, and lists them in order of
 * promise. noteFrame compares each frame with the one before; next reads that memory without
 * changing it.
 */
#include "desktop/forecast.h"

#include <algorithm>

namespace desktop {

void Forecast::noteFrame(const std::vector<Decoding>& pictures, std::size_t smallest) {
  std::unordered_set<std::string> shown;
  // The first frame follows nothing.
  std::deque<Decoding>* followers = screen_.empty() ? nullptr : &followers_[screen_];
  for (const Decoding& picture : pictures) {
    // Noted before the skip below, so small and lasting pictures count as shown too.
    shown.insert(picture.key);
    if (!followers || shown_.contains(picture.key) || picture.bytesToDecode() < smallest) continue;
    ++arrivals_.try_emplace(picture.key, Arrivals{picture}).first->second.count;
    // Moves a known follower to the front: if C arrives again, A, B, C becomes C, A, B.
    std::erase_if(*followers, [&](const Decoding& known) { return known.key == picture.key; });
    followers->push_front(picture);
    if (followers->size() > kMostFollowers) followers->pop_back();
  }
  // Replaced only now, since the loop needs the previous frame's pictures and screen.
  shown_ = std::move(shown);
  screen_ = pictures.empty() ? std::string() : pictures.front().key;
}

std::vector<Decoding> Forecast::next(const std::vector<Decoding>& foreseen,
                                     const std::vector<Decoding>& first) const {
  std::vector<Decoding> next;
  // Looks at the list as it grows, so the earliest source to name a picture decides its place.
  const auto isNew = [&](const Decoding& picture) {
    return !shown_.contains(picture.key) && std::ranges::none_of(next, [&](const Decoding& known) {
      return known.key == picture.key;
    });
  };
  std::ranges::copy_if(first, std::back_inserter(next), isNew);
  if (const auto known = followers_.find(screen_); known != followers_.end()) {
    std::ranges::copy_if(known->second, std::back_inserter(next), isNew);
  }
  std::ranges::copy_if(foreseen, std::back_inserter(next), isNew);
  std::vector<const Arrivals*> frequent;
  for (const auto& [key, arrivals] : arrivals_) {
    if (arrivals.count >= kFewestArrivals && isNew(arrivals.picture)) frequent.push_back(&arrivals);
  }
  // Sorts only the places needed: counts 7, 2, 4, 3, 2 yield 7, 4, 3.
  const std::size_t count = std::min(frequent.size(), kMostFrequent);
  std::ranges::partial_sort(frequent, frequent.begin() + static_cast<std::ptrdiff_t>(count),
                            std::greater{}, &Arrivals::count);
  for (std::size_t at = 0; at < count; ++at) next.push_back(frequent[at]->picture);
  return next;
}

}  // namespace desktop
