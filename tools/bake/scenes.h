#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace bake {

// The ids of the overlays that show together.
using Shown = std::set<int>;

struct Overlay {
  int id = 0;
  std::string resource;
  engine::Rect box;
  // Itself and those that never fail to show with it: the state that it is cut from.
  Shown implied;
};

// What the bake needs to know of one view of the game's table.
struct Scene {
  int view = 0;
  std::string resource;
  // From the bottom up.
  std::vector<Overlay> overlays;
  // Every combination that play can reach.
  std::set<Shown> states;
};

using Scenes = std::vector<Scene>;

Scenes scenesOfGame();

// In the order in which a tap tries them.
std::vector<engine::Rect> tapRectanglesOf(int view);

}  // namespace bake
