/*
 * Changes the tree of display objects through handles that do not own them. A parent's list of
 * children holds the owning pointers, and its order is the drawing order, so restacking, moving
 * and removing are all edits of that list. The setters go through set(), which does nothing once
 * the object is gone. An object without a parent can be neither restacked, moved nor removed.
 */
#include "engine/display_object.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The object must have a parent, whose list must contain it.
auto placeAmongSiblings(DisplayObject& object) {
  auto& siblings = object.parent->children;
  return std::find_if(siblings.begin(), siblings.end(),
                      [&](const auto& sibling) { return sibling.get() == &object; });
}

void detach(DisplayObject& object) {
  // This drops the parent's owning pointer, so the object dies here unless the caller holds
  // another.
  object.parent->children.erase(placeAmongSiblings(object));
}

}  // namespace

template <typename Value>
const Handle& Handle::set(Value DisplayObject::*field, Value value) const {
  if (auto* object = get()) object->*field = std::move(value);
  return *this;
}

Point Handle::position() const {
  // An empty handle reads as a default point, so callers that must tell the two apart have to test
  // the handle first.
  return *this ? get()->position : Point{};
}

Size Handle::size() const {
  return *this ? get()->size : Size{};
}

const Handle& Handle::setPosition(Point position) const {
  return set(&DisplayObject::position, position);
}

const Handle& Handle::setX(float x) const {
  return setPosition({x, position().y});
}

const Handle& Handle::setY(float y) const {
  return setPosition({position().x, y});
}

const Handle& Handle::setSize(Size size) const {
  return set(&DisplayObject::size, size);
}

const Handle& Handle::setAnchor(Point anchor) const {
  return set(&DisplayObject::anchor, anchor);
}

const Handle& Handle::setScale(Point scale) const {
  return set(&DisplayObject::scale, scale);
}

const Handle& Handle::setRotation(float degrees) const {
  return set(&DisplayObject::rotation, degrees);
}

const Handle& Handle::setAlpha(float alpha) const {
  return set(&DisplayObject::alpha, std::clamp(alpha, 0.0F, 1.0F));
}

const Handle& Handle::setColor(Color color) const {
  return set(&DisplayObject::color, color);
}

const Handle& Handle::setBlend(Blend blend) const {
  return set(&DisplayObject::blend, blend);
}

const Handle& Handle::setVisible(bool visible) const {
  return set(&DisplayObject::visible, visible);
}

const Handle& Handle::onTouch(TouchListener listener) const {
  return set(&DisplayObject::onTouch, std::move(listener));
}

const Handle& Handle::onTap(TapListener listener) const {
  return set(&DisplayObject::onTap, std::move(listener));
}

const Handle& Handle::onWheel(WheelListener listener) const {
  return set(&DisplayObject::onWheel, std::move(listener));
}

const Handle& Handle::toFront() const {
  if (auto* object = get(); object && object->parent) {
    // Rotating shifts the others by one and keeps their order: raising b in a, b, c, d gives a, c,
    // d, b.
    const auto place = placeAmongSiblings(*object);
    std::rotate(place, place + 1, object->parent->children.end());
  }
  return *this;
}

const Handle& Handle::toBack() const {
  if (auto* object = get(); object && object->parent) {
    const auto place = placeAmongSiblings(*object);
    // Lowering c in a, b, c, d gives c, a, b, d.
    std::rotate(object->parent->children.begin(), place, place + 1);
  }
  return *this;
}

const Handle& Handle::moveInto(const Handle& group) const {
  // The locked pointer keeps the object alive between leaving one list and joining the other. The
  // group must not be the object itself or lie inside it, or the two would own each other in a
  // ring.
  if (const auto object = object_.lock(); object && object->parent && group) {
    detach(*object);
    object->parent = group.get();
    object->parent->children.push_back(object);
  }
  return *this;
}

void Handle::remove() const {
  // The lock keeps the object alive until its siblings' list is whole again.
  if (const auto object = object_.lock(); object && object->parent) detach(*object);
}

void Handle::removeChildren() const {
  // Children that nothing else owns are destroyed along with what is below them, and handles to
  // them go empty.
  if (auto* object = get()) object->children.clear();
}

void raise(std::initializer_list<Handle> objects) {
  for (const Handle& object : objects) object.toFront();
}

}  // namespace engine
