#include "main/shell/foresight.h"

#include <string>

#include "main/hotspots/hotspot_table.h"
#include "main/progress/checklist_panel.h"
#include "main/progress/inventory_screen.h"
#include "main/rendering/view_table.h"

namespace halden {
namespace {

void addView(std::vector<engine::Foreseen>& pictures, const GameState& game, ViewId id) {
  const auto view = viewTable().find(id);
  if (view == viewTable().end()) return;
  pictures.push_back({std::to_string(id) + ".jpg"});
  for (const Overview& overview : view->second.overviews) {
    if (overview.shownWhen(game)) pictures.push_back({overview.picture(), overview.box.size()});
  }
}

}  // namespace

std::vector<engine::Foreseen> picturesAhead(const GameState& game) {
  std::vector<engine::Foreseen> pictures;
  if (const auto here = hotspotTable().find(game.view); here != hotspotTable().end()) {
    // A row mostly leads on, and a button back to where the player has been.
    for (const bool byButton : {false, true}) {
      for (const Destination& next : here->second.destinations) {
        if (next.byButton == byButton && next.condition(game)) addView(pictures, game, next.view);
      }
    }
  }
  pictures.push_back({std::string(ChecklistPanel::kPicture), ChecklistPanel::kPictureSize});
  pictures.push_back({std::string(InventoryScreen::kBackground) + ".jpg"});
  return pictures;
}

}  // namespace halden
