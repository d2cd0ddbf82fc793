#pragma once

#include "bake/oven.h"
#include "bake/sources.h"

namespace bake {

// One for each format of each row of sounds.tsv. Csound works in the scratch folder.
Recipes soundRecipes(const Sources& sources, const Path& scratch);

}  // namespace bake
