#pragma once

#include <string>
#include <vector>

#include "carousel/settings.h"
#include "engine/engine.h"
#include "promotion/package_index.h"

namespace carousel {

struct ListedGame {
  promotion::IndexItem item;
  std::string picture;
};

// The games of the package in force or of the built-in list, shuffled, without this game and
// without those whose picture cannot be loaded. Empty when they are too few to flow.
std::vector<ListedGame> listGames(engine::Engine& engine, const CarouselSettings& settings);

}  // namespace carousel
