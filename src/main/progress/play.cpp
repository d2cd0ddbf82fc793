/*
 * Builds the screens that the rules of play share, and handles the inventory choices that act
 * immediately. The inventory calls back into useAtOnce(), which returns true when it has dealt
 * with the item and false for an ordinary one.
 */
#include "main/progress/play.h"

namespace halden {
namespace {

// Three items do something as soon as they are chosen from the list.
bool useAtOnce(Play& play, Item item) {
  if (item == Item::paintgun && play.config.makeOverviewsPaintable) {
    play.paintingTool.paintGunSelectedInInventory();
  } else if (item == Item::camera && Config::enableCameraScreenShots) {
    cameraSelectedInInventory(play);
  } else if (item == Item::game && Config::enableCameraScreenShots) {
    play.services.startEndGame();
    play.game.selectedItem = Item::hand;
    play.inventory.close();
    play.shell.displayImages();
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The checklist's callback uses hintScreen, which is built after checklistPanel because it takes
// the panel as an argument. The callback must therefore not run during construction.
Play::Play(const Context& context, Hud& headsUp)
    : Context(context),
      hud(headsUp),
      slideShows(context),
      pictureTool(context),
      checklistPanel(context, hud.notes, [this](Task task) { hintScreen.open(task); }),
      hintScreen(context, hud.backdrop, hud.notes, checklistPanel),
      banner(context),
      inventory(context, hud.backdrop, [this](Item item) { return useAtOnce(*this, item); }),
      paintingTool(context, hud.backdrop, inventory),
      partStore(context, hud.notes),
      rateView(context),
      effects(context) {}

void cameraSelectedInInventory(Play& play) {
  // The camera does not stay in the hand: the hand is empty before the series starts.
  play.game.selectedItem = Item::hand;
  play.inventory.close();
  play.pictureTool.startSeries();
}

void showMeowBubble(Play& play, CatSeen seen) {
  // A bubble that may not show now is dropped, not kept for later.
  if (!play.checklistPanel.isAway() || play.state.flagShowingInventory) return;
  if (play.pictureTool.isRunning() || play.flags.gameOver) return;
  play.effects.showMeowBubble(seen == CatSeen::closeBy ? Point{560, 250} : Point{610, 170});
}

}  // namespace halden
