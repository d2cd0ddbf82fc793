#pragma once

#include "bake/art.h"
#include "bake/scenes.h"

namespace bake {

// Proves of each view that in every state of play its picture with the overlays laid on it equals
// the drawing of that state, and that every overlay changes something. The cache remembers the
// views that have passed.
Failures checkOverlays(const Art& art, const Scenes& scenes, const Oven& oven);

}  // namespace bake
