#pragma once

#include <vector>

#include "engine/platform.h"
#include "main/state/game_state.h"

namespace halden {

// The pictures that a tap in the present view may bring up, the likeliest first: the lights where
// a tap turns them on, the views that its buttons lead to, with the overlays that they would show
// now, then the screens that a tap opens in any view. History cannot tell these the first time
// that they come.
std::vector<engine::Foreseen> picturesAhead(const GameState& game);

// What the tap that ends a drive brings back: the view that it began in, unless the game is over.
std::vector<engine::Foreseen> picturesAfterDrive(const GameState& game);

// What the title's Start brings: the intro's backdrop, then the checklist and the first view.
std::vector<engine::Foreseen> picturesAfterTitle(const GameState& game);

}  // namespace halden
