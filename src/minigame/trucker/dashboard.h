#pragma once

#include "minigame/trucker/trucker.h"

namespace trucker {

// The fuel bar and the distance bar, in the top corners of the window.
class Dashboard {
 public:
  Dashboard(engine::Stage& stage, const Settings& settings, const engine::Handle& view);

  void layOut() const;
  void showFuel(float share) const;
  void showDistance(int miles) const;

 private:
  engine::Stage& stage_;
  const Settings& settings_;
  engine::Handle leftCorner_;
  engine::Handle rightCorner_;
  engine::Handle fuelLevel_;
  engine::Handle distance_;
};

}  // namespace trucker
