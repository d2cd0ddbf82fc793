#include "main/hud/map_tool.h"

namespace halden::mapTool {

bool isMapToolConfigured(const GameState& game) {
  return game.flags.tutorStep >= tutor::over;
}

void openMap(GameState& game) {
  if (!isMapToolConfigured(game)) return;
  game.flags.tutorMapExplained = true;
  game.flags.mapOpenCountForAds = (game.flags.mapOpenCountForAds + 1) % 3;
  game.state.flagGameMapExitViewID = game.view;
  game.state.flagHideInterfaces = true;
  game.view = views::map;
}

void goToMapLocation(GameState& game, ViewId view) {
  game.flags.tutorMapExplained = true;
  game.state.flagHideInterfaces = false;
  game.view = view;
}

// The way back is not saved, so a game that was left on the map has none.
void exitMap(GameState& game) {
  const ViewId cameFrom = game.state.flagGameMapExitViewID;
  goToMapLocation(game, cameFrom == 0 ? views::start : cameFrom);
}

}  // namespace halden::mapTool
