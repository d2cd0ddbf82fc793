/*
 * Keeps a tree of objects, turns it into a list of things to draw, and passes touches, taps and
 * wheel turns to listeners. What the add methods make goes into the root group; the overlay group
 * comes after it, so it is drawn above and hears events first. Drawing and hit testing share one
 * walk, `forEachShown`, so that they agree on what is on top. Between calls of `touch`, the state
 * of a gesture lives in `focus_`, `downAt_` and `tapCandidates_`, all set anew when a finger goes
 * down.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/placement.h"

namespace engine {
namespace {

// A finger that strays further than this is dragging.
constexpr float kTapSlop = 10;

Handle addChild(DisplayObject& parent, DisplayObject object) {
  object.parent = &parent;
  return Handle(parent.children.emplace_back(std::make_shared<DisplayObject>(std::move(object))));
}

std::size_t countBelow(const DisplayObject& group) {
  std::size_t count = group.children.size();
  for (const auto& child : group.children) count += countBelow(*child);
  return count;
}

// Offers an event to each object in turn until a listener takes it.
template <typename Listener, typename Event>
void offer(const std::vector<Handle>& objects, Listener DisplayObject::*field, const Event& event) {
  for (const Handle& object : objects) {
    // Tested at each turn, as a listener called earlier in the loop may have changed the stage.
    if (!object) continue;
    // A copy, since the listener may remove its own object.
    const Listener listener = object.get()->*field;
    if (listener && listener(event)) return;
  }
}

bool isOnScreen(const DrawItem& item) {
  // A turned item stays within a square as wide as its diagonal: 30 by 40 needs 50 by 50. The test
  // is rough and may keep an item that is just out of sight.
  const float diagonal = std::hypot(item.size.width, item.size.height);
  const Size reach = item.rotation == 0 ? item.size : Size{diagonal, diagonal};
  return item.color.alpha > 0 &&
         !item.clip.intersection(Rect::around(item.centre, reach)).isEmpty();
}

// JPEG has no transparency, so the file's ending vouches for the picture itself; alpha, rotation,
// blending and clip must not let anything through either.
bool hidesAllBelow(const DrawItem& item) {
  const auto* picture = std::get_if<Picture>(&item.content);
  return picture && picture->file.ends_with(".jpg") && item.color.alpha >= 1 &&
         item.rotation == 0 && item.blend == Blend::normal &&
         item.clip.intersection(Rect::around(item.centre, item.size)).contains(kScreen);
}

DrawItem drawItemOf(const DisplayObject& object, const Placement& placed) {
  Color color = object.color;
  color.alpha *= placed.alpha;
  return {object.content,
          placed.centreOf(object),
          placed.sizeOf(object),
          placed.rotation,
          placed.scale.x < 0,
          placed.scale.y < 0,
          color,
          object.blend,
          placed.clip};
}

}  // namespace

Stage::Stage(Graphics& graphics)
    : graphics_(graphics), root_(addChild(*top_, {})), overlay_(addChild(*top_, {})) {}

Handle Stage::add(Content content, Size size, Point position) {
  return addChild(*root_.get(),
                  {.content = std::move(content), .position = position, .size = size});
}

Handle Stage::addPicture(const std::string& file, Size size, Point position) {
  return graphics_.pictureSize(file) ? add(Picture{file}, size, position) : Handle{};
}

Handle Stage::addFullScreenPicture(const std::string& file) {
  return addPicture(file, kScreenSize, kScreenCentre);
}

Handle Stage::addText(const Text& text, Point position, Color color) {
  return add(text, sizeOf(text), position).setColor(color);
}

Handle Stage::addBox(Size size, Point position, Color color, const Box& style) {
  return add(style, size, position).setColor(color);
}

Handle Stage::addGroup(Point position) {
  return add(Group{}, {}, position);
}

// Does nothing for an empty handle or an object that is not text. New words can need other room,
// so the size is worked out again.
void Stage::setWords(const Handle& text, std::string words) {
  if (auto* content = text ? std::get_if<Text>(&text.get()->content) : nullptr) {
    content->words = std::move(words);
    text.setSize(sizeOf(*content));
  }
}

std::shared_ptr<const Mask> Stage::loadMask(const std::string& file) {
  auto mask = graphics_.loadMask(file);
  return mask ? std::make_shared<const Mask>(std::move(*mask)) : nullptr;
}

// A box with both sides set is taken as it is; otherwise the height is measured, and the width too
// unless it is set.
Size Stage::sizeOf(const Text& text) {
  if (text.box.width > 0 && text.box.height > 0) return text.box;
  const Size needed = graphics_.measure(text);
  return {text.box.width > 0 ? text.box.width : needed.width, needed.height};
}

std::size_t Stage::objectCount() const {
  return countBelow(*root_.get()) + countBelow(*overlay_.get());
}

std::vector<Handle> Stage::listenersUnder(Point point) const {
  std::vector<Handle> found;
  forEachShown(*top_, {.clip = visibleArea_}, [&](const auto& object, const Placement& placed) {
    const bool listens = object->onTouch || object->onTap || object->onWheel;
    if (listens && placed.hits(*object, point)) found.emplace_back(object);
  });
  // The walk goes bottom to top, but events are offered to the topmost object first.
  std::reverse(found.begin(), found.end());
  return found;
}

void Stage::touch(const Touch& touch) {
  const std::vector<Handle> under = listenersUnder(touch.at);
  if (touch.phase == Phase::began) {
    focus_ = {};
    downAt_ = touch.at;
    tapCandidates_ = under;
  }
  const Point strayed = touch.at - downAt_;
  // Straying is final: coming back to the start does not make the touch a tap again.
  if (std::hypot(strayed.x, strayed.y) > kTapSlop || touch.phase == Phase::cancelled) {
    tapCandidates_.clear();
  }

  // With a focus, the event goes to that object alone, wherever the finger is. The focus is
  // dropped only afterwards, so its holder still hears the end.
  offer(focus_ ? std::vector{focus_} : under, &DisplayObject::onTouch, touch);

  if (touch.phase == Phase::ended || touch.phase == Phase::cancelled) {
    focus_ = {};
    sendTap(under, touch.at);
  }
}

// A tap needs the object under the finger both at the start and at the lift. Filtering the list of
// the lift keeps its order, topmost first.
void Stage::sendTap(const std::vector<Handle>& underLift, Point at) {
  const std::vector<Handle> underDown = std::exchange(tapCandidates_, {});
  std::vector<Handle> both;
  std::copy_if(underLift.begin(), underLift.end(), std::back_inserter(both), [&](const Handle& a) {
    return std::any_of(underDown.begin(), underDown.end(),
                       [&](const Handle& b) { return a.get() == b.get(); });
  });
  offer(both, &DisplayObject::onTap, at);
}

void Stage::wheel(Point at, float notchesUp) {
  offer(listenersUnder(at), &DisplayObject::onWheel, notchesUp);
}

DrawList Stage::drawList() const {
  DrawList list;
  const auto add = [&](DrawItem item) {
    if (!isOnScreen(item)) return;
    // What is listed so far lies behind an opaque full picture, so it need not be drawn.
    if (hidesAllBelow(item)) list.clear();
    list.push_back(std::move(item));
  };
  forEachShown(*top_, {.clip = visibleArea_}, [&](const auto& object, const Placement& placed) {
    if (std::holds_alternative<Group>(object->content)) return;
    const DrawItem item = drawItemOf(*object, placed);
    if (!placed.mask) return add(item);
    // Once for each piece of the mask that it reaches, cut to that piece and faded by it.
    const Rect reach = Rect::around(item.centre, item.size);
    for (const Mask::Piece& piece : placed.mask->pieces()) {
      const Rect area = Mask::placed(piece, placed.masked);
      // `reach` ignores rotation, so a turned item is not skipped here but left to the wider test
      // in `isOnScreen`.
      if (item.rotation == 0 && area.intersection(reach).isEmpty()) continue;
      DrawItem cut = item;
      cut.clip = item.clip.intersection(area);
      // An alpha of 0.8 under a coverage of 0.5 is drawn at 0.4.
      cut.color.alpha *= piece.coverage;
      add(std::move(cut));
    }
  });
  return list;
}

}  // namespace engine
