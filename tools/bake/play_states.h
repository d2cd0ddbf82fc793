#pragma once

#include <vector>

#include "main/state/game_state.h"

namespace bake {

// States of play, enough of them to show every view in every combination of its overlays.
// They are the same on every call.
std::vector<halden::GameState> statesOfPlay();

}  // namespace bake
