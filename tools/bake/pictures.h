#pragma once

#include "bake/art.h"

namespace bake {

// pictures/NAME.svg becomes the resource NAME.
Recipes pictureRecipes(const Art& art);

// The thumbnail and the zoom of every item of the game, each drawn in its frame.
Recipes itemRecipes(const Art& art);

}  // namespace bake
