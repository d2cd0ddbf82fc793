#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A grey picture that says how much of what lies under each of its points may show: black hides,
// white shows, and the greys between let it through in part. It is stretched over a rectangle.
class Mask {
 public:
  // One level a pixel, row by row, 0 for black and 255 for white.
  Mask(int width, int height, std::vector<std::uint8_t> levels);

  // A touch goes through where at least half shows. Outside the rectangle nothing does.
  bool letsThrough(const Rect& area, Point point) const;

  // Drawn, the mask is a few pieces of even coverage: stretches of the same level, and runs of
  // rows alike, are one piece. So a mask of soft edges stays cheap if its greys change along
  // one direction only.
  struct Piece {
    Rect area;  // in fractions of the mask's width and height
    float coverage = 1;

    bool operator==(const Piece&) const = default;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }

  // In the rectangle's points.
  static Rect placed(const Piece& piece, const Rect& area);

 private:
  std::uint8_t levelAt(int x, int y) const {
    return levels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  std::vector<Piece> cutIntoPieces() const;

  int width_;
  int height_;
  std::vector<std::uint8_t> levels_;
  std::vector<Piece> pieces_;
};

}  // namespace engine
