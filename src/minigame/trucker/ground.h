#pragma once

#include <array>

#include "minigame/trucker/trucker.h"

namespace trucker {

// The grass and the road: two window-high tiles of each, one following the other.
class Ground {
 public:
  Ground(engine::Stage& stage, const Settings& settings, const engine::Handle& group);

  // Fills the area, as it looks after `travelled` points.
  void show(const engine::Rect& area, double travelled) const;

 private:
  std::array<engine::Handle, 2> grass_;
  std::array<engine::Handle, 2> road_;
};

}  // namespace trucker
