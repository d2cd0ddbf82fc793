#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace bake {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels with premultiplied alpha, transparent at first.
class Image {
 public:
  static constexpr int kChannels = 4;

  Image(int width, int height);
  explicit Image(cairo_surface_t* adopted);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  engine::Rect bounds() const { return {0, 0, float(width()), float(height())}; }

  cairo_surface_t* surface() const { return surface_.get(); }
  Pen pen() { return {cairo_create(surface()), cairo_destroy}; }

  // Row by row, without gaps: blue, green, red and alpha.
  std::span<std::uint8_t> bytes() const;

  // Stretches the other image over this part of this one.
  void draw(const Image& other, const engine::Rect& place, cairo_operator_t = CAIRO_OPERATOR_OVER);

  // A blurred backdrop thins out at the edges. This keeps its colour, which black would darken.
  void makeOpaque();

  Image cropped(const engine::Rect& part) const;

  // Each pixel the mean of a square of four, as the game shrinks pictures; an odd last row or
  // column is the mean of two.
  Image halved() const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

constexpr engine::Rect scaled(const engine::Rect& rect, float scale) {
  return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

// The box around all that the eye could tell apart in two images of one size.
std::optional<engine::Rect> difference(const Image& first, const Image& second);

}  // namespace bake
