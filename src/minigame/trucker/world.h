#pragma once

#include <array>
#include <vector>

#include "minigame/trucker/ground.h"

namespace trucker {

inline constexpr std::array<float, 3> kLanes{440, 516, 584};

// What comes down the screen: the ground, the cars, the fuel cans and the roadside decor.
// It moves in steps; speeds are in points a step.
class World {
 public:
  struct Contacts {
    engine::Callback onCar;
    engine::Callback onFuelCan;
  };

  World(engine::Engine& engine, const Settings& settings, const engine::Handle& view,
        Contacts contacts);

  void step(engine::Point truck);
  void speedUp();
  void spawnFuelCan();

  // Once the truck has stopped, the cars draw away from it and nothing else moves.
  void stepAtStandstill();
  bool hasCars() const;

  // Shows everything `fraction` of the way to where the next step will put it.
  void show(float fraction) const;
  void showAtStandstill(float fraction) const;

 private:
  enum class Kind { car, fuel, decor };

  struct Thing {
    Kind kind;
    engine::Point at;
    engine::Handle picture;
    bool isGone = false;
  };

  float speedOf(Kind kind) const;
  void spawn(Kind kind, const std::string& picture, engine::Size size, engine::Point at);
  void spawnCar();
  void spawnDecor();
  void move(Thing& thing, engine::Point truck) const;
  void removeWhatIsGone();

  engine::Engine& engine_;
  const Settings& settings_;
  Contacts contacts_;
  engine::Handle layer_;
  Ground ground_;
  std::vector<Thing> things_;

  double travelled_ = 0;
  float roadSpeed_ = 9;
  float carSpeed_ = 5;
  float canSpeed_ = 4.6F;
  // In steps.
  int shortestCarGap_ = 80;
  int longestCarGap_ = 120;
  int untilCar_ = 10;
  int untilDecor_ = 90;
};

}  // namespace trucker
