/*
 * Turns the game's tables of views and hotspots into what the bake works with. Each view is tried
 * in every sampled state of play, which gives the combinations of overlays it can show, and from
 * these follows what each overlay implies.
 */
#include "bake/scenes.h"

#include "bake/files.h"
#include "bake/play_states.h"
#include "main/hotspots/hotspot_table.h"
#include "main/rendering/view_table.h"

namespace bake {
namespace {

Shown shownIn(const halden::GameState& game, const halden::ViewInfo& info) {
  Shown shown;
  for (const halden::Overview& overview : info.overviews) {
    if (overview.shownWhen(game)) shown.insert(overview.overviewID);
  }
  return shown;
}

// Intersects all the combinations that hold the overlay: from {1}, {1, 2} and {1, 2, 3}, overlay 2
// implies {1, 2}. The overlay itself survives every step, so an empty result can only mean that no
// combination held it.
Shown impliedBy(int overlay, const std::set<Shown>& states) {
  Shown implied;
  for (const Shown& shown : states) {
    if (!shown.contains(overlay)) continue;
    if (implied.empty()) implied = shown;
    std::erase_if(implied, [&](int other) { return !shown.contains(other); });
  }
  if (implied.empty()) fail("overlay {} never shows: is its flag in play_states.cpp?", overlay);
  return implied;
}

}  // namespace

Scenes scenesOfGame() {
  const std::vector<halden::GameState> games = statesOfPlay();
  Scenes scenes;
  for (const auto& [view, info] : halden::viewTable()) {
    Scene scene{view, fmt::format("{}.jpg", view)};
    // All the states must be in before the first overlay is added, since impliedBy reads the whole
    // set.
    for (const halden::GameState& game : games) scene.states.insert(shownIn(game, info));
    for (const halden::Overview& overview : info.overviews) {
      const int id = overview.overviewID;
      scene.overlays.push_back({id, overview.picture(), overview.box, impliedBy(id, scene.states)});
    }
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

std::vector<engine::Rect> tapRectanglesOf(int view) {
  std::vector<engine::Rect> rectangles;
  const auto hotspots = halden::hotspotTable().find(view);
  if (hotspots == halden::hotspotTable().end()) return rectangles;
  for (const halden::Hotspot& row : hotspots->second.rows) rectangles.push_back(row.area);
  return rectangles;
}

}  // namespace bake
