#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/platform.h"

namespace engine {

// The tree of display objects, and the touches on it. A new object lies on top of the root
// group; Handle::moveInto puts it elsewhere. Positions are centres until an anchor is set.
class Stage {
 public:
  explicit Stage(Graphics& graphics);

  // Empty when the file cannot be loaded.
  Handle addPicture(const std::string& file, Size size, Point position);
  Handle addFullScreenPicture(const std::string& file);
  Handle addText(const Text& text, Point position, Color color = kWhite);
  Handle addBox(Size size, Point position, Color color, const Box& style = {});
  // A group takes touches of its own only within its size, which is none unless set.
  Handle addGroup(Point position = {});
  void setWords(const Handle& text, std::string words);
  // Null when the picture cannot be loaded.
  std::shared_ptr<const Mask> loadMask(const std::string& file);

  Handle root() const { return root_; }
  // A group that always lies above the root, for what the system lays over the game.
  Handle overlay() const { return overlay_; }
  std::size_t objectCount() const;

  Rect visibleArea() const { return visibleArea_; }
  void setVisibleArea(Rect area) { visibleArea_ = area; }

  void touch(const Touch& touch);
  void wheel(Point at, float notchesUp);
  // The object alone gets the rest of the present touch.
  void setFocus(const Handle& object) { focus_ = object; }

  // Leaves out what is off screen and what lies under an opaque full-screen picture.
  DrawList drawList() const;

 private:
  Handle add(Content content, Size size, Point position);
  Size sizeOf(const Text& text);
  std::vector<Handle> listenersUnder(Point point) const;
  void sendTap(const std::vector<Handle>& underLift, Point at);

  Graphics& graphics_;
  std::shared_ptr<DisplayObject> top_ = std::make_shared<DisplayObject>();
  Handle root_;
  Handle overlay_;
  Rect visibleArea_ = kScreen;

  Handle focus_;
  Point downAt_;
  std::vector<Handle> tapCandidates_;
};

}  // namespace engine
