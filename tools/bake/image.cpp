/*
 * Draws, crops, halves and compares pictures held in Cairo surfaces. Stretching and cropping go
 * through Cairo's own drawing, while the other operations walk over bytes(), which first flushes
 * what Cairo has pending. Code that writes to those bytes must mark the surface dirty afterwards,
 * or Cairo may go on using what it remembered of the old pixels.
 */
#include "bake/image.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bake/files.h"

namespace bake {
namespace {

constexpr int kOpaque = 255;
// Of 255, in the mean of the three colours.
constexpr int kUnnoticeable = 4;

}  // namespace

Image::Image(int width, int height)
    : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Cairo reports a failed creation through the surface's status, not a null pointer. The surface is
// owned before the check, so it is released when fail throws.
Image::Image(cairo_surface_t* adopted) : surface_(adopted, cairo_surface_destroy) {
  const cairo_status_t status = cairo_surface_status(adopted);
  if (status != CAIRO_STATUS_SUCCESS) fail("{}", cairo_status_to_string(status));
}

std::span<std::uint8_t> Image::bytes() const {
  cairo_surface_flush(surface());
  // There is no padding to skip, because a row of four-byte pixels already meets Cairo's
  // alignment.
  return {cairo_image_surface_get_data(surface()), std::size_t(width()) * height() * kChannels};
}

void Image::draw(const Image& other, const engine::Rect& place, cairo_operator_t mode) {
  const Pen pen = this->pen();
  // The path is laid down before the scaling, so it is in pixels of this image; the translation
  // and scale that follow apply to the source alone.
  cairo_rectangle(pen.get(), place.left, place.top, place.width(), place.height());
  cairo_translate(pen.get(), place.left, place.top);
  cairo_scale(pen.get(), double(place.width()) / other.width(),
              double(place.height()) / other.height());
  cairo_set_source_surface(pen.get(), other.surface(), 0, 0);
  // Repeats the border pixels outwards. Otherwise the filter would mix in the transparency beyond
  // them and the edges would fade.
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BEST);
  cairo_set_operator(pen.get(), mode);
  cairo_fill(pen.get());
}

void Image::makeOpaque() {
  const auto pixels = bytes();
  for (std::size_t at = 0; at < pixels.size(); at += kChannels) {
    const int alpha = std::exchange(pixels[at + 3], kOpaque);
    // Transparent pixels hold no colour to restore, and would divide by zero.
    if (alpha == kOpaque || alpha == 0) continue;
    for (std::uint8_t& colour : pixels.subspan(at, 3)) {
      // Undoes the multiplication by alpha: 64 at an alpha of 128 becomes 127. The limit keeps a
      // colour larger than its alpha from wrapping around.
      colour = std::min(kOpaque, colour * kOpaque / alpha);
    }
  }
  cairo_surface_mark_dirty(surface());
}

Image Image::cropped(const engine::Rect& part) const {
  Image result(part.width(), part.height());
  // The source keeps its full size and is shifted so that the part's corner lands at 0, 0; what
  // sticks out is cut off.
  result.draw(*this, {-part.left, -part.top, width() - part.left, height() - part.top});
  return result;
}

Image Image::halved() const {
  // Rounded up so that an odd edge is kept: 5 columns become 3, and the last one reads column 4
  // twice, as the limits below stop at the edge.
  Image result((width() + 1) / 2, (height() + 1) / 2);
  const auto from = bytes();
  const auto to = result.bytes();
  const std::size_t pitch = std::size_t(width()) * kChannels;
  for (int row = 0; row < result.height(); ++row) {
    const std::size_t upper = 2 * row * pitch;
    const std::size_t lower = std::min(2 * row + 1, height() - 1) * pitch;
    for (int column = 0; column < result.width(); ++column) {
      const std::size_t left = std::size_t(2 * column) * kChannels;
      const std::size_t right = std::size_t(std::min(2 * column + 1, width() - 1)) * kChannels;
      for (std::size_t channel = 0; channel < kChannels; ++channel) {
        // Colours are already multiplied by alpha, so a transparent pixel adds no tint to the
        // mean. Adding 2 below rounds to the nearest: a sum of 10 gives 3, not 2.
        const int sum = from[upper + left + channel] + from[upper + right + channel] +
                        from[lower + left + channel] + from[lower + right + channel];
        to[(std::size_t(row) * result.width() + column) * kChannels + channel] =
            std::uint8_t((sum + 2) / 4);
      }
    }
  }
  cairo_surface_mark_dirty(result.surface());
  return result;
}

std::optional<engine::Rect> difference(const Image& first, const Image& second) {
  const auto one = first.bytes();
  const auto other = second.bytes();
  std::optional<engine::Rect> box;
  for (std::size_t at = 0; at < one.size(); at += Image::kChannels) {
    int distance = 0;
    for (std::size_t colour = at; colour < at + 3; ++colour) {
      distance += std::abs(one[colour] - other[colour]);
    }
    // The sum of three colours is compared, so 12 still passes for equal and 13 does not. Alpha is
    // not looked at.
    if (distance <= 3 * kUnnoticeable) continue;
    const auto [row, column] = std::div(int(at / Image::kChannels), first.width());
    const engine::Rect pixel{float(column), float(row), float(column + 1), float(row + 1)};
    const engine::Rect before = box.value_or(pixel);
    // Pixels come row by row, so the first difference fixes the top and the latest one the bottom;
    // the sides have to be compared.
    box = {std::min(before.left, pixel.left), before.top, std::max(before.right, pixel.right),
           pixel.bottom};
  }
  return box;
}

}  // namespace bake
