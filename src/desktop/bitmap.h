#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"

namespace desktop {

// Rows of red, green, blue and alpha bytes, without padding.
struct Bitmap {
  static constexpr int kBytesPerPixel = 4;

  int pitch() const { return width * kBytesPerPixel; }
  // Keeps the memory it has: fresh pages cost more than decoding into them.
  void reshape(int newWidth, int newHeight);
  // Multiplies the colours by alpha, which lets edges be filtered without dark fringes.
  void premultiply();
  void halve();

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// Fills the bitmap with a box whose measures are in pixels.
void paintBox(Bitmap& bitmap, const engine::Box& box, engine::Color fill);

}  // namespace desktop
