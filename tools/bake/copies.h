#pragma once

#include "bake/oven.h"

namespace bake {

// What needs no baking: the settings, the texts, the data files and the game's font.
Recipes copyRecipes(const Path& assets);

}  // namespace bake
