#pragma once

#include <array>

#include "minigame/trucker/trucker.h"

namespace trucker {

// The grass and the road: two window-high rows, one following the other. The grass picture is
// drawn for the 1024-point screen. In a wider window its pavements keep their width beside the
// road, and only its darkened margins stretch out to the window's edges.
class Ground {
 public:
  Ground(engine::Stage& stage, const Settings& settings, const engine::Handle& group);

  // Fills the area, as it looks after `travelled` points.
  void show(const engine::Rect& area, double travelled) const;

 private:
  // A copy of the grass, of which a frame shows only the margin.
  struct Margin {
    engine::Handle frame;
    engine::Handle grass;
  };

  struct Row {
    engine::Handle grass;
    std::array<Margin, 2> margins;  // left and right
    engine::Handle road;
  };

  void showRow(const Row& row, const engine::Rect& area, float top) const;

  std::array<Row, 2> rows_;
};

}  // namespace trucker
