/*
 * Draws the current view from its table entry: picture first, then hooks, then overlays whose
 * conditions hold, then controls.
 */
#include "main/rendering/view_renderer.h"

#include "main/rendering/view_table.h"

namespace halden {

void displayCurrentView(Play& play) {
  const ViewId id = play.game.view;
  Hud& hud = play.hud;
  const auto entry = viewTable().find(id);
  // An id without a view draws nothing, and the refresh goes on with what lies over the view.
  if (entry == viewTable().end()) return hud.backdrop.removeBackgroundImage();
  const ViewInfo& view = entry->second;

  // A picture that fails to load is reported, and the rest of the view is still drawn.
  if (!hud.backdrop.displayBackgroundImage(std::to_string(id))) {
    play.print("ERROR: Failed to load image: " + std::to_string(id) + ".jpg");
  }
  // Hooks may change the state that the overlay conditions and the hiding flag below read, so they
  // must run first.
  for (const Action& hook : view.hooks) hook(play);
  for (const Overview& overview : view.overviews) {
    if (!overview.shownWhen(play.game)) continue;
    hud.backdrop.addOverlay(overview.overviewID, overview.picture(), overview.box);
  }

  if (!play.state.flagHideInterfaces) {
    hud.controls.raiseMuteButton();
    for (const NavButton button : view.navigationButtons) hud.controls.raise(button);
  }
  if (id == views::map) hud.controls.raiseMapTexts();
  if (play.pictureTool.isRunning()) play.pictureTool.raiseFrame();
}

}  // namespace halden
