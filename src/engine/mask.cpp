/*
 * Turns a picture's levels into a short list of rectangles to draw, and answers touches from the
 * levels themselves. The constructor checks the dimensions, then cuts the pieces once; they are
 * kept in fractions, so one list serves a rectangle of any size through `placed`. Drawing
 * therefore sees levels rounded to steps, while touches see the exact ones.
 */
#include "engine/mask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Levels are drawn in this many steps from clear to whole; the eye sees no bands at 32 in a fade,
// and each step fewer is a piece fewer.
constexpr int kSteps = 32;

// Rounds to the nearest step: 255 gives 32, 128 gives 16, and levels 0 to 3 give 0, which is not
// drawn at all.
int stepOf(std::uint8_t level) {
  return static_cast<int>(std::lround(static_cast<float>(level) * kSteps / 255));
}

// The stretches of one row, left to right: where each begins, and its step.
using Row = std::vector<std::pair<int, int>>;

}  // namespace

Mask::Mask(int width, int height, std::vector<std::uint8_t> levels)
    : width_(width), height_(height), levels_(std::move(levels)) {
  if (width_ <= 0 || height_ <= 0 ||
      levels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    throw std::invalid_argument("a mask needs one level for each of its pixels");
  }
  // Must follow the check, since the cutting divides by both dimensions and indexes the levels
  // unchecked.
  pieces_ = cutIntoPieces();
}

bool Mask::letsThrough(const Rect& area, Point point) const {
  if (area.isEmpty() || !area.contains(point)) return false;
  // The far edge belongs to the area: with 4 pixels a share of 1 gives 4, which is clamped to 3.
  const auto pixel = [](float share, int count) {
    return std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
  };
  const int x = pixel((point.x - area.left) / area.width(), width_);
  const int y = pixel((point.y - area.top) / area.height(), height_);
  return levelAt(x, y) >= 128;
}

Rect Mask::placed(const Piece& piece, const Rect& area) {
  const auto across = [&](float share) { return area.left + share * area.width(); };
  const auto down = [&](float share) { return area.top + share * area.height(); };
  return {across(piece.area.left), down(piece.area.top), across(piece.area.right),
          down(piece.area.bottom)};
}

// Groups equal rows from the top down, then makes one piece of each stretch that shows. In a 4 by
// 2 mask whose rows are both 0, 0, 255, 255, the one piece spans 0.5 to 1 across and 0 to 1 down,
// with coverage 1.
std::vector<Mask::Piece> Mask::cutIntoPieces() const {
  const auto rowAt = [&](int y) {
    Row row;
    for (int x = 0; x < width_; ++x) {
      const int step = stepOf(levelAt(x, y));
      if (row.empty() || row.back().second != step) row.emplace_back(x, step);
    }
    return row;
  };
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  std::vector<Piece> pieces;
  for (int top = 0; top < height_;) {
    const Row row = rowAt(top);
    int bottom = top + 1;
    while (bottom < height_ && rowAt(bottom) == row) ++bottom;
    for (std::size_t at = 0; at < row.size(); ++at) {
      const auto [left, step] = row[at];
      if (step == 0) continue;
      const int right = at + 1 < row.size() ? row[at + 1].first : width_;
      pieces.push_back({{static_cast<float>(left) / width, static_cast<float>(top) / height,
                         static_cast<float>(right) / width, static_cast<float>(bottom) / height},
                        static_cast<float>(step) / kSteps});
    }
    top = bottom;
  }
  return pieces;
}

}  // namespace engine
