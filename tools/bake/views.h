#pragma once

#include "bake/art.h"
#include "bake/scenes.h"

namespace bake {

const Scene& sceneOf(const Scenes& scenes, int view);

// The view's source drawn whole, in the state that these overlays stand for.
Image drawState(const Art& art, const Scene& scene, const Shown& shown, float scale);

Recipe viewRecipe(const Art& art, const Scene& scene);
Recipe overlayRecipe(const Art& art, const Scene& scene, const Overlay& overlay);

// Both of the above, for all there are.
Recipes sceneRecipes(const Art& art, const Scenes& scenes);

}  // namespace bake
