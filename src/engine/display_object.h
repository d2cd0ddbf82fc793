#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
  Phase phase = Phase::began;
  Point at;
};

// A listener answers true to keep the event from the objects below.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(Point)>;
using WheelListener = std::function<bool(float notchesUp)>;

// A node of the stage, owned by its parent. Everyone else holds a Handle.
struct DisplayObject {
  Content content;
  Point position;
  Size size;
  Point anchor = kCentre;
  Point scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  Color color;  // the fill of a box or text, the tint of a picture
  Blend blend = Blend::normal;
  bool visible = true;

  TouchListener onTouch;
  TapListener onTap;
  WheelListener onWheel;

  DisplayObject* parent = nullptr;
  std::vector<std::shared_ptr<DisplayObject>> children;  // bottom to top
};

// Refers to a display object, and goes empty when that is removed. Every operation on an empty
// handle does nothing. The setters chain.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const std::shared_ptr<DisplayObject>& object) : object_(object) {}

  explicit operator bool() const { return !object_.expired(); }
  // Null when empty. Not to be kept across anything that may remove objects.
  DisplayObject* get() const { return object_.lock().get(); }

  Point position() const;
  Size size() const;

  const Handle& setPosition(Point position) const;
  const Handle& setX(float x) const;
  const Handle& setY(float y) const;
  const Handle& setSize(Size size) const;
  const Handle& setAnchor(Point anchor) const;
  const Handle& setScale(Point scale) const;
  const Handle& setRotation(float degrees) const;
  const Handle& setAlpha(float alpha) const;
  const Handle& setColor(Color color) const;
  const Handle& setBlend(Blend blend) const;
  const Handle& setVisible(bool visible) const;

  // An empty listener detaches the present one.
  const Handle& onTouch(TouchListener listener) const;
  const Handle& onTap(TapListener listener) const;
  const Handle& onWheel(WheelListener listener) const;

  // Among the children of the same group.
  const Handle& toFront() const;
  const Handle& toBack() const;
  // On top of the group's children, keeping its position numbers.
  const Handle& moveInto(const Handle& group) const;

  void remove() const;
  void removeChildren() const;

 private:
  template <typename Value>
  const Handle& set(Value DisplayObject::*field, Value value) const;

  std::weak_ptr<DisplayObject> object_;
};

// Holds the one current object of something that is made anew at each drawing.
class Slot : public Handle {
 public:
  // Removes the object held so far.
  const Handle& replace(const Handle& object) {
    remove();
    return Handle::operator=(object);
  }
};

// Raises each in turn, so that the last ends on top.
void raise(std::initializer_list<Handle> objects);

}  // namespace engine
