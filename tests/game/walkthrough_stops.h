#pragma once

#include <vector>

#include "main/state/game_state.h"

namespace halden {

// What the walkthrough has saved after each errand that completes a task. The last is a won game.
const std::vector<GameState>& walkthroughStops();

}  // namespace halden
