/*
 * Opens and leaves the map purely by changing GameState; openMap does nothing until the tutorial
 * is over.
 */
#pragma once

#include "main/state/game_state.h"

namespace halden::mapTool {

bool isMapToolConfigured(const GameState& game);
void openMap(GameState& game);
void goToMapLocation(GameState& game, ViewId view);
void exitMap(GameState& game);

}  // namespace halden::mapTool
