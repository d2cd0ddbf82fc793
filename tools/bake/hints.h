#pragma once

#include "bake/art.h"
#include "bake/scenes.h"

namespace bake {

// The hint pictures, put together from baked views and overlays as hints.tsv says.
Recipes hintRecipes(const Art& art, const Scenes& scenes, const Oven& oven);

}  // namespace bake
