#pragma once

#include <map>
#include <string>
#include <vector>

#include "main/hud/controls.h"
#include "main/progress/play.h"

namespace halden {

// A cut-out of its view in another state.
struct Overview {
  int overviewID;
  Rect box;
  Condition shownWhen;

  std::string picture() const;
};

// What a view shows besides its picture, "<id>.jpg".
struct ViewInfo {
  ViewInfo& buttons(std::vector<NavButton> shown);
  ViewInfo& hook(Action action);
  ViewInfo& hook(const Condition& condition, Action action);
  ViewInfo& overlay(int overviewID, Size size, Point centre, Condition shownWhen);

  std::vector<NavButton> navigationButtons;
  std::vector<Action> hooks;        // run at every drawing, before the overlays
  std::vector<Overview> overviews;  // bottom to top
};

using ViewTable = std::map<ViewId, ViewInfo>;

const ViewTable& viewTable();

}  // namespace halden
