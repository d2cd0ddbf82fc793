#pragma once

#include "bake/oven.h"
#include "bake/sources.h"

namespace bake {

// For each swatch kit/tex/NAME.svg, the seamless tile that drawings know as kit/tex/NAME.png.
Recipes tileRecipes(const Sources& art);

}  // namespace bake
