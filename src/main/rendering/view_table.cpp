/*
 * Builds the table of views once and gives each entry chainable setters, so that an area can
 * describe a view in one expression.
 */
#include "main/rendering/view_table.h"

#include <utility>

#include "main/progress/actions.h"
#include "main/rendering/areas.h"

namespace halden {
namespace {

// It has holes, for the light beams that turn beneath it.
constexpr int kLitTruckOverlay = 37;

}  // namespace

std::string Overview::picture() const {
  return "overview_" + std::to_string(overviewID) +
         (overviewID == kLitTruckOverlay ? ".png" : ".jpg");
}

// Replaces the whole list, whereas hooks and overlays accumulate.
ViewInfo& ViewInfo::buttons(std::vector<NavButton> shown) {
  navigationButtons = std::move(shown);
  return *this;
}

ViewInfo& ViewInfo::hook(Action action) {
  hooks.push_back(std::move(action));
  return *this;
}

ViewInfo& ViewInfo::hook(const Condition& condition, Action action) {
  return hook(either(condition, std::move(action)));
}

ViewInfo& ViewInfo::overlay(int overviewID, Size size, Point centre, Condition shownWhen) {
  // The box is worked out here: size {60, 46} at centre {562, 139} gives x 532 to 592 and y 116 to
  // 162.
  overviews.push_back({overviewID, Rect::around(centre, size), std::move(shownWhen)});
  return *this;
}

const ViewTable& viewTable() {
  // Built at the first call and constant afterwards, so references into it stay valid.
  static const ViewTable table = [] {
    ViewTable all;
    for (const auto add :
         {addShedViews, addOutdoorsViews, addTruckViews, addCabinViews, addHallViews,
          addOfficeViews, addTowerViews, addStorageViews, addUpstairsViews, addStoryViews}) {
      add(all);
    }
    return all;
  }();
  return table;
}

}  // namespace halden
