#pragma once

// What the local game service lays over the game.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "gamecenter/gamecenter.h"

namespace gamecenter {

struct Achievement {
  AchievementIds ids;
  std::string title;
  std::string description;
  bool unlocked = false;
};

// Rises into view and leaves by itself. It takes no touches.
engine::Handle showUnlockBanner(engine::Engine& engine, const Achievement& achievement);

// Keeps all input from the game until it is closed.
engine::Handle showAchievementsScreen(engine::Engine& engine,
                                      const std::vector<Achievement>& achievements);

}  // namespace gamecenter
