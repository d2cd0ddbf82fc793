#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/mask.h"

namespace engine {

struct Picture {
  std::string file;

  bool operator==(const Picture&) const = default;
};

enum class Align { left, centre, right };

struct Text {
  std::string words;
  int fontSize = 20;
  Align align = Align::left;
  // Words wrap at a width other than 0. Without a height the text is as high as it needs.
  Size box;
  bool bold = false;

  bool operator==(const Text&) const = default;
};

// A filled rectangle.
struct Box {
  float cornerRadius = 0;
  float strokeWidth = 0;
  Color strokeColor = kWhite;

  bool operator==(const Box&) const = default;
};

// Shows nothing itself.
struct Group {
  bool clips = false;  // children are cut off at the group's own rectangle
  // Stretched over that rectangle, it cuts them further, for drawing and touches alike. A mask
  // inside a masked group takes the place of the outer one.
  std::shared_ptr<const Mask> mask;

  bool operator==(const Group&) const = default;
};

using Content = std::variant<Group, Picture, Text, Box>;

enum class Blend { normal, add, screen };

// One thing to draw, in screen points.
struct DrawItem {
  Content content;
  Point centre;
  Size size;
  float rotation = 0;  // degrees, clockwise about the centre
  bool flipX = false;
  bool flipY = false;
  Color color;
  Blend blend = Blend::normal;
  Rect clip;

  bool operator==(const DrawItem&) const = default;
};

// A whole frame, bottom to top. Equal lists give equal frames, so a repeat need not be drawn.
using DrawList = std::vector<DrawItem>;

}  // namespace engine
