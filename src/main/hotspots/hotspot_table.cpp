/*
 * Builds the tap table and carries out each tap against it. The area functions fill one map
 * through chained calls, which append buttons, rows and destinations to a view. A tap tries the
 * current view's buttons, then the bottom bar, then its rows, and stops at the first taker;
 * otherwise the view's fallback or the error sound answers. The pictures are refreshed after every
 * tap that finishes normally.
 */
#include "main/hotspots/hotspot_table.h"

#include <utility>

#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"
#include "main/hud/map_tool.h"

namespace halden {
namespace {

// A button acts even while the interface is hidden and its picture is not shown.
ViewHotspots& addButton(ViewHotspots& view, Rect zone, ViewId target) {
  view.buttons.push_back(
      {zone, {}, inTurn(go(target), [](Play& play) { play.sounds.makeClickNoise(); })});
  view.destinations.push_back({target, {}, true});
  return view;
}

// True means that a hotspot took the tap, even if its action did nothing. A false condition does
// not end the search, so later overlapping rows get their turn.
bool tryHotspots(Play& play, const std::vector<Hotspot>& hotspots, Point at) {
  for (const Hotspot& hotspot : hotspots) {
    if (!hotspot.area.contains(at) || !hotspot.condition(play.game)) continue;
    hotspot.action(play);
    return true;
  }
  return false;
}

bool tryBottomBar(Play& play, Point at) {
  // While the interface is hidden, taps on the mute and map zones pass on to the rows.
  if (play.state.flagHideInterfaces) return false;
  if (zones::mute.contains(at)) {
    // The flag flips first, so the noise and the button refresh run under the new setting.
    play.state.flagPlayNoises = !play.state.flagPlayNoises;
    play.sounds.makeAudioOnNoise();
    play.hud.controls.refreshMuteButton();
    return true;
  }
  if (!zones::map.contains(at) || !mapTool::isMapToolConfigured(play.game)) return false;
  mapTool::openMap(play.game);
  return true;
}

void refuse(Play& play) {
  play.state.flagNoMessage = true;
  play.sounds.makeErrorNoise();
}

}  // namespace

void GoTo::operator()(Play& play) const {
  play.game.view = view;
}

ViewHotspots& ViewHotspots::back(ViewId target) {
  return addButton(*this, zones::back, target);
}

ViewHotspots& ViewHotspots::back(Action action) {
  // No destination is recorded, as the action is not asked where it leads.
  buttons.push_back({zones::back, {}, std::move(action)});
  return *this;
}

ViewHotspots& ViewHotspots::up(ViewId target) {
  return addButton(*this, zones::up, target);
}

ViewHotspots& ViewHotspots::left(ViewId target) {
  return addButton(*this, zones::left, target);
}

ViewHotspots& ViewHotspots::right(ViewId target) {
  return addButton(*this, zones::right, target);
}

ViewHotspots& ViewHotspots::shiftLeft(ViewId target) {
  return addButton(*this, zones::shiftLeft, target);
}

ViewHotspots& ViewHotspots::shiftRight(ViewId target) {
  return addButton(*this, zones::shiftRight, target);
}

ViewHotspots& ViewHotspots::row(Area area, Action action) {
  return row(area, {}, std::move(action));
}

ViewHotspots& ViewHotspots::row(Area area, Condition condition, Action action) {
  // This must run before the moves below, which may empty both the action and the condition. The
  // condition is copied, since the row needs it too.
  if (const auto* going = action.target<GoTo>()) destinations.push_back({going->view, condition});
  rows.push_back({area.rect(), std::move(condition), std::move(action)});
  return *this;
}

ViewHotspots& ViewHotspots::otherwise(Action action) {
  fallback = std::move(action);
  return *this;
}

const HotspotTable& hotspotTable() {
  // Built on the first call and kept for the whole run, so references into it stay valid. If two
  // areas index the same view, their rows join in calling order.
  static const HotspotTable table = [] {
    HotspotTable all;
    for (const auto add :
         {addShedHotspots, addOutdoorsHotspots, addCabinHotspots, addOfficeHotspots,
          addTowerHotspots, addStorageHotspots, addUpstairsHotspots, addStoryHotspots,
          addTruckHotspots, addTruckSidesHotspots, addHallWestHotspots, addHallEastHotspots}) {
      add(all);
    }
    return all;
  }();
  return table;
}

void handleViewTapEvent(Play& play, Point at) {
  // `at` throws for a view without an entry. The reference keeps to the tapped view even after an
  // action changes play.game.view.
  const ViewHotspots& view = hotspotTable().at(play.game.view);
  const bool taken = tryHotspots(play, view.buttons, at) || tryBottomBar(play, at) ||
                     tryHotspots(play, view.rows, at);
  if (!taken) (view.fallback ? view.fallback : refuse)(play);
  play.shell.displayImages();
}

}  // namespace halden
