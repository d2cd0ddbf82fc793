#pragma once

#include "engine/display_object.h"

namespace engine {

// Where an object ends up on the screen once its groups have had their say.
struct Placement {
  Point origin;
  Point scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  Rect clip;
  // Over the rectangle `masked`.
  const Mask* mask = nullptr;
  Rect masked;

  // The placement of a child of the object placed here.
  Placement of(const DisplayObject& child) const;

  Point centreOf(const DisplayObject& object) const;
  Size sizeOf(const DisplayObject& object) const;
  bool hits(const DisplayObject& object, Point point) const;
};

// Visits every object that is not fully transparent, bottom to top, groups before their children.
template <typename Visit>
void forEachShown(const DisplayObject& group, const Placement& placement, const Visit& visit) {
  for (const auto& child : group.children) {
    if (!child->visible || child->alpha <= 0) continue;
    const Placement placed = placement.of(*child);
    visit(child, placed);
    forEachShown(*child, placed, visit);
  }
}

}  // namespace engine
