#pragma once

#include <vector>

#include "engine/platform.h"
#include "main/state/game_state.h"

namespace halden {

// The pictures that a tap in the present view may bring up, the likeliest first: the views that
// its buttons lead to, with the overlays that they would show now, then the screens that a tap
// opens in any view. History cannot tell these the first time that they come.
std::vector<engine::Foreseen> picturesAhead(const GameState& game);

}  // namespace halden
