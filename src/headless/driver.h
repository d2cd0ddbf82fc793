#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace headless {

inline constexpr engine::Milliseconds kFrame = 1000.0 / 60;

struct SeenPicture {
  std::string file;
  engine::Point centre;
};

// What is on screen, bottom to top, alerts aside.
struct Sight {
  std::vector<SeenPicture> pictures;
  std::vector<std::string> texts;
};

void tap(engine::Engine& engine, engine::Point at);
// Runs frames at 60 a second, and skips the stretches in which nothing happens.
void wait(engine::Engine& engine, engine::Milliseconds duration);
Sight look(const engine::Engine& engine);

}  // namespace headless
