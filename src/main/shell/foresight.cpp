#include "main/shell/foresight.h"

#include <string>

#include "main/hotspots/hotspot_table.h"
#include "main/hud/map_tool.h"
#include "main/progress/checklist_panel.h"
#include "main/progress/effects.h"
#include "main/progress/inventory_screen.h"
#include "main/progress/picture_tool.h"
#include "main/rendering/view_table.h"
#include "main/shell/start_screens.h"

namespace halden {
namespace {

// Where the signal unit is fitted, and where a tap on it turns the lights on.
constexpr ViewId kSignalUnitView = 145;

void addView(std::vector<engine::Foreseen>& pictures, const GameState& game, ViewId id,
             bool isFirst = false) {
  const auto view = viewTable().find(id);
  if (view == viewTable().end()) return;
  pictures.push_back({std::to_string(id) + ".jpg", engine::kScreenSize, isFirst});
  for (const Overview& overview : view->second.overviews) {
    if (overview.shownWhen(game)) {
      pictures.push_back({overview.picture(), overview.box.size(), isFirst});
    }
  }
}

// The lights are the slowest show that one tap brings: the truck's front lit, and the beams.
void addLights(std::vector<engine::Foreseen>& pictures, const GameState& game) {
  const Flags& flags = game.flags;
  if (game.view != kSignalUnitView || !flags.securedSignalsUnit || !flags.fusesSolved ||
      !flags.securedLightbar) {
    return;
  }
  pictures.push_back({std::string(Effects::kBeamPicture), Effects::kBeamSize, true});
  GameState lit = game;
  lit.view = views::truckFront;
  lit.truckLightsOn = true;
  addView(pictures, lit, views::truckFront, true);
}

}  // namespace

std::vector<engine::Foreseen> picturesAhead(const GameState& game) {
  std::vector<engine::Foreseen> pictures;
  addLights(pictures, game);
  if (const auto here = hotspotTable().find(game.view); here != hotspotTable().end()) {
    // A row mostly leads on, and a button back to where the player has been.
    for (const bool byButton : {false, true}) {
      for (const Destination& next : here->second.destinations) {
        if (next.byButton == byButton && next.condition(game)) addView(pictures, game, next.view);
      }
    }
  }
  if (game.view != views::map && mapTool::isMapToolConfigured(game)) {
    addView(pictures, game, views::map);
  }
  pictures.push_back({std::string(ChecklistPanel::kPicture), ChecklistPanel::kPictureSize});
  pictures.push_back({std::string(InventoryScreen::kBackground) + ".jpg"});
  // Chosen from the kit, the camera frames the truck at once.
  if (game.items[Item::camera].isListed()) pictures.push_back({std::string(PictureTool::kFrame)});
  return pictures;
}

std::vector<engine::Foreseen> picturesAfterTitle(const GameState& game) {
  std::vector<engine::Foreseen> pictures{
      {std::string(StartScreens::kIntroBackdrop) + ".jpg", engine::kScreenSize, true},
      {std::string(ChecklistPanel::kPicture), ChecklistPanel::kPictureSize, true}};
  addView(pictures, game, game.view, true);
  return pictures;
}

std::vector<engine::Foreseen> picturesAfterDrive(const GameState& game) {
  std::vector<engine::Foreseen> pictures;
  if (!game.flags.gameOver) addView(pictures, game, game.view, true);
  return pictures;
}

}  // namespace halden
