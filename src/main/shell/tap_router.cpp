/*
 * Routes the first contact of a touch to the layer on show. route() drops taps while something
 * blocks them, leaves those on the carousel or the news alone, then sends the rest to play or to
 * the start screens. In play the layers are asked in a fixed order, and the first that claims the
 * tap ends the search.
 */
#include "main/shell/tap_router.h"

#include <fmt/core.h>

#include "main/hotspots/hotspot_table.h"

namespace halden {
namespace {

constexpr Rect kChecklistTab{353, 570, 456, 640};
constexpr Rect kChecklistRim{456, 605, 675, 640};
// Wider than the two areas that open the list: a tap at (500, 590) closes an open list but does
// not open a closed one.
constexpr Rect kChecklistClosingBand{288, 570, 680, 640};

bool isDiscarded(const Play& play) {
  if (play.state.flagDiscardAllItemTouchEvent || play.effects.discardTapsDuringPainting())
    return true;
  if (!play.state.flagMiniGameBeingDisplayedFront) return false;
  play.print("imageClickEvent:Don't care about the click event curing game!");
  return true;
}

// False when the tap is none of the checklist's business.
bool tapChecklist(Play& play, Point at) {
  ChecklistPanel& panel = play.checklistPanel;
  // Taps during the slide are swallowed, or they would reach the scene behind.
  if (panel.checklistMoving()) return true;
  if (!panel.isChecklistClosed()) {
    if (kChecklistClosingBand.contains(at)) panel.hideChecklist();
    // An open list keeps every tap, also those outside the band.
    return true;
  }
  if (!kChecklistTab.contains(at) && !kChecklistRim.contains(at)) return false;
  panel.loadChecklistRows();
  panel.showChecklist();
  play.shell.displayImages();
  // With the interface hidden the tap is passed on, and routeInPlay() gives it to the view as
  // well.
  return !play.state.flagHideInterfaces;
}

void routeInPlay(Play& play, Point at) {
  play.hud.notes.removeAllNotes();
  if (play.state.flagShowingHints) return play.hintScreen.handleTap(at);
  if (play.state.flagShowingInventory) return play.inventory.handleTap();
  if (play.paintingTool.isOpen()) return play.paintingTool.clickEventsForDuringPaintingTool(at);
  if (play.pictureTool.isRunning() || tapChecklist(play, at)) return;

  if (play.state.flagHideInterfaces || !zones::inventory.contains(at)) {
    return handleViewTapEvent(play, at);
  }
  play.state.flagShowingInventory = true;
  play.sounds.makeClickNoise();
  play.shell.displayImages();
}

void route(Play& play, OnlineServices& online, Point at) {
  play.print(fmt::format("Screen was tapped... x={}, y={}", at.x, at.y));
  if (isDiscarded(play)) return;
  // Done before the carousel and news test, so a tap on those counts too.
  if (play.flags.miniGameCredits >= 0) play.items[Item::game] = {.found = true};

  // The carousel and the news card take their own touches.
  if (online.isCarouselDisplayedOnScreen() || online.isNewsDisplayedOnScreen()) return;
  if (!play.state.flagShowSplashScreen) return routeInPlay(play, at);
  // Earlier stages ignore taps, so the splash runs its full time.
  if (play.game.splashStage == SplashStage::titleShown) play.shell.displayImages();
}

}  // namespace

bool imageClickEvent(Play& play, OnlineServices& online, const engine::Touch& touch) {
  if (touch.phase == engine::Phase::began) route(play, online, touch.at);
  // Whatever lies under the splash picture has been put there to be out of the way.
  return true;
}

}  // namespace halden
