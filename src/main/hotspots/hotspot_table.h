#pragma once

#include <map>
#include <vector>

#include "main/progress/actions.h"

namespace halden {

// A tap rectangle, written as its span across and its span down. Its edges belong to it.
struct Area {
  float x1;
  float x2;
  float y1;
  float y2;

  constexpr Rect rect() const { return {x1, y1, x2, y2}; }
};

inline constexpr Area anywhere{0, 1024, 0, 640};

struct Hotspot {
  Rect area;
  Condition condition;  // while it is false, the tap goes on to later rows
  Action action;
};

// The action of a tap that does nothing but go to another view, which the table can tell.
struct GoTo {
  ViewId view;

  void operator()(Play& play) const;
};

struct Destination {
  ViewId view;
  Condition condition;  // while it is false, no tap here leads there
  bool byButton = false;
};

// Where the taps of one view lead. Rectangles overlap, and the first that holds the tap wins.
struct ViewHotspots {
  ViewHotspots& back(ViewId target);
  ViewHotspots& back(Action action);
  ViewHotspots& up(ViewId target);
  ViewHotspots& left(ViewId target);
  ViewHotspots& right(ViewId target);
  ViewHotspots& shiftLeft(ViewId target);
  ViewHotspots& shiftRight(ViewId target);

  ViewHotspots& row(Area area, Action action);
  ViewHotspots& row(Area area, Condition condition, Action action);
  ViewHotspots& otherwise(Action action);

  std::vector<Hotspot> buttons;
  std::vector<Hotspot> rows;
  Action fallback;  // none: the error sound
  // Where the buttons and the rows that go straight to a view lead, in the order written, for
  // making their pictures ready; no other action can be asked where it goes.
  std::vector<Destination> destinations;
};

using HotspotTable = std::map<ViewId, ViewHotspots>;

const HotspotTable& hotspotTable();

// Acts on a tap in the current view, and refreshes.
void handleViewTapEvent(Play& play, Point at);

}  // namespace halden
