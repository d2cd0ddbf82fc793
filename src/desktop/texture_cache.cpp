/*
 * Keeps textures by key and evicts the least worth when a new one would exceed the frame's budget.
 * beginFrame() sets that budget and advances the frame number; find() stamps an entry with this
 * number, which shields it from eviction until the next frame. evictedWorth_ rises with evictions,
 * so entries untouched for long fall behind without being updated.
 */
#include "desktop/texture_cache.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace desktop {

void TextureCache::beginFrame(std::size_t budgetInBytes) {
  budget_ = budgetInBytes;
  ++frame_;
}

Sprite TextureCache::find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  Entry& entry = found->second;
  entry.lastFrame = frame_;
  // With evictedWorth_ at 5, a texture costing 2 a byte is now worth 7, and outlasts one that cost
  // 6 when evictedWorth_ was 0.
  entry.worth = evictedWorth_ + entry.costPerByte;
  return {entry.texture.get(), entry.width, entry.height};
}

// Hands back an evicted texture of the wanted size, if there was one: filling it again is much
// quicker than making a new one.
Texture TextureCache::makeRoomFor(const Entry& wanted) {
  const auto isSameSize = [&](const Entry& entry) {
    return entry.width == wanted.width && entry.height == wanted.height;
  };
  // The lowest rank goes first: older frames before the present one, then the wanted size before
  // others, then the least worth.
  const auto rank = [&](const Entry& entry) {
    return std::tuple(entry.lastFrame == frame_, !isSameSize(entry), entry.worth);
  };
  while (!entries_.empty() && bytes_ + wanted.bytes() > budget_) {
    const auto victim = std::min_element(
        entries_.begin(), entries_.end(),
        [&](const auto& a, const auto& b) { return rank(a.second) < rank(b.second); });
    // Just the present frame's textures are left, so the budget is exceeded rather than lose one
    // in use.
    if (victim->second.lastFrame == frame_) break;
    Entry evicted = std::move(victim->second);
    entries_.erase(victim);
    bytes_ -= evicted.bytes();
    evictedWorth_ = std::max(evictedWorth_, evicted.worth);
    // The memory stays in use, so it does not count as freed.
    if (isSameSize(evicted)) return std::move(evicted.texture);
    freedBytes_ += evicted.bytes();
  }
  return nullptr;
}

// Expects a key not held yet, since emplace() leaves an existing entry as it is. Gives an empty
// sprite if SDL cannot make the texture.
Sprite TextureCache::add(const std::string& key, const Bitmap& bitmap, double cost) {
  Entry entry{nullptr, bitmap.width, bitmap.height, frame_};
  entry.costPerByte = cost / static_cast<double>(std::max<std::size_t>(entry.bytes(), 1));
  entry.texture = makeRoomFor(entry);
  if (!entry.texture) {
    entry.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!entry.texture) return {};
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.bytes.data(), bitmap.pitch());
  bytes_ += entry.bytes();
  entries_.emplace(key, std::move(entry));
  return find(key);
}

void TextureCache::trim(const std::function<bool(const std::string&)>& keep,
                        std::size_t budgetInBytes) {
  std::vector<decltype(entries_)::iterator> others;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.lastFrame != frame_ && !keep(entry->first)) others.push_back(entry);
  }
  std::ranges::sort(others, std::greater{}, [](const auto& entry) { return entry->second.worth; });
  std::size_t kept = 0;
  for (const auto& entry : others) {
    // Dropped entries count too, so after the first that does not fit all the rest go: with a
    // budget of 10, sizes 6, 5 and 3 leave just the 6.
    kept += entry->second.bytes();
    if (kept <= budgetInBytes) continue;
    bytes_ -= entry->second.bytes();
    freedBytes_ += entry->second.bytes();
    evictedWorth_ = std::max(evictedWorth_, entry->second.worth);
    entries_.erase(entry);
  }
}

void TextureCache::clear() {
  entries_.clear();
  freedBytes_ += bytes_;
  bytes_ = 0;
  // No entry is left whose worth was built on the old value, so it can start again from zero.
  evictedWorth_ = 0;
}

}  // namespace desktop
