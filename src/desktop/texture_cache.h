#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "desktop/bitmap.h"
#include "desktop/sdl.h"

namespace desktop {

struct Sprite {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// The textures most worth keeping, within a budget. Those of the present frame always stay.
// Worth is the time that a texture took to make for each byte it holds, added to the worth of
// the last one evicted, so that what was used lately stays ahead of what was used long ago, and
// a picture that is slow to decode outlasts one that is quick.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  void beginFrame(std::size_t budgetInBytes);
  // Without a texture when there is none. A texture found counts as one of the present frame.
  Sprite find(const std::string& key);
  bool contains(const std::string& key) const { return entries_.contains(key); }
  // The cost is how long the bitmap took to fill, in milliseconds.
  Sprite add(const std::string& key, const Bitmap& bitmap, double cost);
  // Keeps the textures of the present frame, those named by `keep`, and the most worth of the
  // rest within `budgetInBytes`.
  void trim(const std::function<bool(const std::string&)>& keep, std::size_t budgetInBytes);
  void clear();
  // How many bytes of textures were let go since the last call.
  std::size_t takeFreedBytes() { return std::exchange(freedBytes_, 0); }

 private:
  struct Entry {
    Texture texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
    double costPerByte = 0;
    double worth = 0;

    std::size_t bytes() const { return std::size_t{Bitmap::kBytesPerPixel} * width * height; }
  };

  Texture makeRoomFor(const Entry& wanted);

  SDL_Renderer& renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  double evictedWorth_ = 0;
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  std::size_t freedBytes_ = 0;
};

}  // namespace desktop
