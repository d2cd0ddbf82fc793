#pragma once

#include "minigame/trucker/trucker.h"

namespace trucker {

// The player's truck and the two buttons that steer it.
class Truck {
 public:
  Truck(engine::Engine& engine, const Settings& settings, const engine::Handle& view);

  void layOut() const;
  engine::Point position() const { return picture_.position(); }

  // After a crash the truck blinks, and meanwhile further contacts are free.
  void blink();
  bool isBlinking() const { return blinksLeft_ > 0; }
  // For good: it neither steers nor blinks any more.
  void stop();

 private:
  engine::Handle addButton(const engine::Handle& view, int direction);
  bool touchButton(const engine::Handle& button, int direction, const engine::Touch& touch);
  void changeLane(int direction);

  engine::Engine& engine_;
  const Settings& settings_;
  engine::Handle picture_;
  engine::Handle leftButton_;
  engine::Handle rightButton_;
  int lane_ = 1;
  int blinksLeft_ = 0;  // halves of a blink
  bool isStopped_ = false;
  engine::Task laneChange_;
  engine::TaskGroup blinking_;
};

}  // namespace trucker
