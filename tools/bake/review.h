#pragma once

#include "bake/art.h"
#include "bake/scenes.h"

namespace bake {

// The view with its tap rectangles, numbered in the order that they are tried, in green and the
// boxes of its overlays in magenta.
Image markedView(const Art& art, const Scene& scene, const Shown& shown);

// Every view under views/AREA, side by side.
Image contactSheet(const Art& art, const Scenes& scenes, const std::string& area, bool marked);

}  // namespace bake
