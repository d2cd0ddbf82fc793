/*
 * Carries position, scale, rotation, alpha and clipping down the tree of groups, one call of `of`
 * for each level, and tests points against the result. A child's position is scaled, then rotated,
 * then added to its parent's origin. Rectangles stay upright around the centre, with the angle
 * held apart.
 */
#include "engine/placement.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Point rotated(Point point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Point toScreen(const Placement& placement, Point local) {
  const Point scaled{local.x * placement.scale.x, local.y * placement.scale.y};
  return placement.origin + rotated(scaled, placement.rotation);
}

}  // namespace

Placement Placement::of(const DisplayObject& child) const {
  Placement placed{toScreen(*this, child.position),
                   {scale.x * child.scale.x, scale.y * child.scale.y},
                   rotation + child.rotation,
                   alpha * child.alpha,
                   clip,
                   mask,
                   masked};
  const auto* group = std::get_if<Group>(&child.content);
  if (!group || !(group->clips || group->mask)) return placed;
  const Rect own = Rect::around(placed.centreOf(child), placed.sizeOf(child));
  // The clip can only shrink on the way down, while a group's own mask takes the place of an
  // inherited one.
  placed.clip = clip.intersection(own);
  if (group->mask) {
    placed.mask = group->mask.get();
    placed.masked = own;
  }
  return placed;
}

Point Placement::centreOf(const DisplayObject& object) const {
  // For a top left anchor and a size of 100 by 40, the centre lies at (50, 20) before scaling.
  const Point offset = kCentre - object.anchor;
  return toScreen(*this, {offset.x * object.size.width, offset.y * object.size.height});
}

Size Placement::sizeOf(const DisplayObject& object) const {
  // A negative scale mirrors; its sign is dropped, since a rectangle with swapped edges would
  // count as empty.
  return {std::abs(object.size.width * scale.x), std::abs(object.size.height * scale.y)};
}

bool Placement::hits(const DisplayObject& object, Point point) const {
  // The point is turned back by the rotation, so that the test can use an upright rectangle.
  const Rect upright = Rect::around({}, sizeOf(object));
  return !upright.isEmpty() && clip.contains(point) &&
         (!mask || mask->letsThrough(masked, point)) &&
         upright.contains(rotated(point - centreOf(object), -rotation));
}

}  // namespace engine
