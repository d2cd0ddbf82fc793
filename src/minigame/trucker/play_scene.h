#pragma once

#include "minigame/trucker/dashboard.h"
#include "minigame/trucker/results.h"
#include "minigame/trucker/truck.h"
#include "minigame/trucker/world.h"

namespace trucker {

// One run, from a full tank to its results.
class PlayScene : public engine::Scene {
 public:
  PlayScene(engine::Engine& engine, const Settings& settings, const engine::Handle& view);

  void enter() override;
  void exit() override;
  void destroy() override;
  void layOut() override;

 private:
  bool isRunning() const { return fuel_ > 0; }
  void step();
  void show() const;
  void burnFuel(int amount);
  void driveOn();
  void crash();
  void refuel();
  void makeRoadNoise() const;
  void endRun();

  engine::Engine& engine_;
  const Settings& settings_;
  World world_;
  Dashboard dashboard_;
  Truck truck_;
  Results results_;

  int fuel_;
  int steps_ = 0;
  engine::Milliseconds lastStepAt_ = 0;
  engine::TaskGroup timers_;  // end with the run
  engine::TaskGroup motion_;  // goes on until the last car has left
};

}  // namespace trucker
