/*
 * Turns short names into the steps that hotspot rows run. A function that takes arguments does
 * nothing yet: it returns an Action that acts once it is run with a Play. A function that takes a
 * Play acts at once, mostly by handing the work to the part store, the map, the sounds or the
 * services.
 */
#include "main/hotspots/steps.h"

#include "main/hud/map_tool.h"

namespace halden {

Action go(ViewId view) {
  return GoTo{view};
}

Action go(ViewId view, const std::string& soundName) {
  return inTurn(go(view), sound(soundName));
}

Action pickUp(Item item) {
  // The item is captured by value, because the Action runs after this call has returned and its
  // parameter is gone.
  return [=](Play& play) { giveItem(play, item); };
}

Action pickUp(Item item, Task task) {
  return inTurn(pickUp(item), announce(task));
}

Action turnPartNumberWheel(int wheel) {
  return [=](Play& play) { play.partStore.turnPartNumberWheel(wheel); };
}

Action goToMapLocation(ViewId view) {
  return [=](Play& play) { mapTool::goToMapLocation(play.game, view); };
}

void nothing(Play& /*play*/) {}

void orderPart(Play& play) {
  play.partStore.orderPart();
}

void exitMap(Play& play) {
  mapTool::exitMap(play.game);
}

void catMeows(Play& play) {
  showMeowBubble(play, CatSeen::closeBy);
  play.sounds.makeNoise("audio/meow.mp3");
}

void saveTheCat(Play& play) {
  play.flags.catWasSaved = true;
  play.banner.showCompletedItemOpt(Task{78}, false);
}

void offerQuintale(Play& play) {
  offerGameDownload(play, play.config.quintale_AppInfo);
}

void browseCarousel(Play& play) {
  play.services.browseCarousel();
}

void rateApp(Play& play) {
  play.services.rateApp();
}

void returnToGameFromRateAppView(Play& play) {
  play.rateView.returnToGameFromRateAppView();
}

void startEndGame(Play& play) {
  play.services.startEndGame();
}

}  // namespace halden
