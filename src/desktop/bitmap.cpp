/*
 * Works on pixels in place: scales colours by alpha, halves a picture by averaging, and paints
 * rounded boxes with soft edges. The buffer may be longer than the picture, so the loops go by
 * width and height, not by the vector's end. Halving averages the bytes as they stand, so
 * translucent pictures need premultiplying first, and painted boxes come out with colours not yet
 * multiplied.
 */
#include "desktop/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace desktop {
namespace {

std::uint8_t toByte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
}

// How far the pixel's centre lies inside the rounded rectangle that fills the bitmap.
float depthInside(const Bitmap& bitmap, float radius, int column, int row) {
  // Distance past the core, the rectangle left when the radius is taken off each side. With length
  // 10 and radius 3, pixel 0 gives 4.5 - 2 = 2.5. In a corner both are positive and hypot gives
  // 3.54, so the depth is -0.54, outside the curve.
  const auto beyondCore = [&](int at, int length) {
    const float half = static_cast<float>(length) / 2;
    return std::abs(static_cast<float>(at) + 0.5F - half) - (half - radius);
  };
  const float x = beyondCore(column, bitmap.width);
  const float y = beyondCore(row, bitmap.height);
  return radius - (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y));
}

}  // namespace

void Bitmap::reshape(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  // pitch() reads the new width, so the sizes are set first.
  bytes.resize(std::max<std::size_t>(bytes.size(), pitch() * height));
}

// Red and blue at once, then green, each as (colour * alpha + 127) / 255 exactly, in a form that
// the compiler turns into vector instructions.
void Bitmap::premultiply() {
  static_assert(std::endian::native == std::endian::little, "alpha is taken as the top byte");
  std::uint8_t* const end = bytes.data() + static_cast<std::size_t>(pitch()) * height;
  for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += kBytesPerPixel) {
    std::uint32_t rgba = 0;
    std::memcpy(&rgba, pixel, sizeof rgba);
    const std::uint32_t alpha = rgba >> 24;
    // The two products share one word without a carry between them, as 255 * 255 + 128 still fits
    // in 16 bits. Colour 200 at alpha 128 gives 25728, then 25828 after the correction, and 100
    // after the shift.
    std::uint32_t redBlue = (rgba & 0x00FF00FFU) * alpha + 0x00800080U;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFU)) >> 8) & 0x00FF00FFU;
    std::uint32_t green = ((rgba >> 8) & 0xFFU) * alpha + 0x80U;
    green = ((green + (green >> 8)) >> 8) & 0xFFU;
    rgba = (alpha << 24) | (green << 8) | redBlue;
    std::memcpy(pixel, &rgba, sizeof rgba);
  }
}

void Bitmap::halve() {
  if (width < 2 || height < 2) return;
  const int oldPitch = pitch();
  // The smaller size leaves the buffer where it is, and writing never overtakes reading. An odd
  // last row or column is dropped: 5 by 3 becomes 2 by 1.
  reshape(width / 2, height / 2);
  std::uint8_t* out = bytes.data();
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* upper = bytes.data() + 2 * row * oldPitch;
    for (int column = 0; column < width; ++column, upper += 2 * kBytesPerPixel) {
      const std::uint8_t* lower = upper + oldPitch;
      for (int i = 0; i < kBytesPerPixel; ++i) {
        const int next = i + kBytesPerPixel;
        *out++ =
            static_cast<std::uint8_t>((upper[i] + upper[next] + lower[i] + lower[next] + 2) / 4);
      }
    }
  }
}

void paintBox(Bitmap& bitmap, const engine::Box& box, engine::Color fill) {
  const float radius =
      std::min(box.cornerRadius, static_cast<float>(std::min(bitmap.width, bitmap.height)) / 2);
  // Deeper than this, a pixel is the fill alone, which most of a large box is.
  const float solid = std::max(box.strokeWidth, 0.0F) + 1;
  const std::array<std::uint8_t, Bitmap::kBytesPerPixel> inside{
      toByte(fill.red), toByte(fill.green), toByte(fill.blue), toByte(1)};
  std::uint8_t* out = bitmap.bytes.data();
  for (int row = 0; row < bitmap.height; ++row) {
    for (int column = 0; column < bitmap.width; ++column) {
      const float depth = depthInside(bitmap, radius, column, row);
      if (depth >= solid) {
        out = std::copy(inside.begin(), inside.end(), out);
        continue;
      }
      // The stroke blends into the fill over one pixel: at width 2 it is full at depth 1.5, half
      // at 2 and gone at 2.5.
      const float stroke =
          box.strokeWidth > 0 ? std::clamp(box.strokeWidth - depth + 0.5F, 0.0F, 1.0F) : 0;
      *out++ = toByte(std::lerp(fill.red, box.strokeColor.red, stroke));
      *out++ = toByte(std::lerp(fill.green, box.strokeColor.green, stroke));
      *out++ = toByte(std::lerp(fill.blue, box.strokeColor.blue, stroke));
      *out++ = toByte(depth + 0.5F);
    }
  }
}

}  // namespace desktop
