#pragma once

#include "bake/oven.h"

namespace bake {

// Where the picture at half its size is found among the resources. A window that shows pictures
// at half their pixels or fewer decodes that one, which takes a quarter of the time.
std::string halfCopyOf(const std::string& resource);

// A half-size copy of each JPEG and PNG that the recipes make, made from what they bake.
Recipes halfCopyRecipes(const Recipes& recipes, const Oven& oven);

}  // namespace bake
