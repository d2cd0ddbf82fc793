#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "desktop/bitmap.h"
#include "desktop/sdl.h"

namespace desktop {

struct Sprite {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// The textures drawn most recently, within a budget. Those of the present frame always stay.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  void beginFrame(std::size_t budgetInBytes);
  // Without a texture when there is none.
  Sprite find(const std::string& key);
  Sprite add(const std::string& key, const Bitmap& bitmap);
  void clear();

 private:
  struct Entry {
    Texture texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;

    std::size_t bytes() const { return std::size_t{Bitmap::kBytesPerPixel} * width * height; }
  };

  Texture makeRoomFor(const Entry& wanted);

  SDL_Renderer& renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace desktop
