/*
 * Moves a group of content inside a clipping frame and keeps offset, content position and bar in
 * step. Drags, the wheel, `scrollTo` and coasting all end in `show`, which limits the offset and
 * is where it changes. `drag` also keeps the last finger position and time, from which it derives
 * the speed that `coast` uses after a flick. A new touch or a `scrollTo` stops the coasting.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWheelStep = 60;
constexpr float kBarWidth = 6;
constexpr float kShortestBar = 36;
constexpr float kSlowestCoast = 0.03F;
constexpr float kFastestCoast = 4;
constexpr Milliseconds kCoastHalfLife = 160;
// A finger that rested this long before it lifted has not flicked.
constexpr Milliseconds kRest = 80;
constexpr Color kLit{1, 0.5, 0, 0.2};
constexpr Color kUnlit = grey(0, 0);

}  // namespace

ScrollView::ScrollView(Engine& engine, Rect area, Bar bar)
    : engine_(engine), size_(area.size()), frame_(engine.stage.addGroup(area.centre())) {
  frame_.get()->content = Group{.clips = true};
  frame_.setSize(size_).onTouch([this](const Touch& touch) { return drag(touch); });
  frame_.onWheel([this](float notchesUp) {
    scrollTo(offset_ - notchesUp * kWheelStep);
    return true;
  });
  content_ = engine.stage.addGroup().moveInto(frame_);
  if (bar == Bar::shown) {
    bar_ = engine.stage.addBox({}, {}, grey(1, 0.45), {kBarWidth / 2});
    bar_.setAnchor(kTopLeft).moveInto(frame_);
  }
  show(0);
}

ScrollView::~ScrollView() {
  // The coasting task and the frame's listeners capture `this`, so neither may outlive the view.
  coasting_.cancel();
  frame_.remove();
}

void ScrollView::addSpacer(float top, float height) {
  // A colour alpha of zero draws nothing, but hit testing goes by the object's own alpha, so the
  // spacer still hears touches.
  const Handle spacer = engine_.stage.addBox({size_.width, height}, {0, top}, kUnlit);
  spacer.setAnchor(kTopLeft).moveInto(content_).toBack();
  spacer.onTouch([this, spacer](const Touch& touch) {
    if (touch.phase == Phase::began) litSpacer_ = spacer.setColor(kLit);
    // Not taken, so that the frame behind gets the touch and can start a drag.
    return false;
  });
}

void ScrollView::setContentHeight(float height) {
  contentHeight_ = height;
  scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
  coasting_.cancel();
  show(offset);
}

bool ScrollView::setMask(const std::string& file) {
  auto mask = engine_.stage.loadMask(file);
  if (!mask) return false;
  std::get<Group>(frame_.get()->content).mask = std::move(mask);
  return true;
}

void ScrollView::show(float offset) {
  const float range = std::max(0.0F, contentHeight_ - size_.height);
  offset_ = std::clamp(offset, 0.0F, range);
  // Children are placed from the frame's centre, so half the size leads back to the top left
  // corner.
  content_.setPosition({-size_.width / 2, -size_.height / 2 - offset_});
  if (onScroll_) onScroll_(offset_);

  bar_.setVisible(range > 0);
  if (range <= 0) return;
  // For a window 400 high and content of 1000, the range is 600 and the bar 160 long; at offset
  // 300 its top is 240 * 300 / 600 = 120 below the window's.
  const float length = std::max(kShortestBar, size_.height * size_.height / contentHeight_);
  const float top = (size_.height - length) * offset_ / range;
  bar_.setSize({kBarWidth, length});
  bar_.setPosition({size_.width / 2 - kBarWidth, top - size_.height / 2});
}

bool ScrollView::drag(const Touch& touch) {
  const Milliseconds sinceLast = engine_.timeline.now() - fingerTime_;
  // Once the frame has the focus the spacer hears no more, so its light is put out here.
  if (touch.phase != Phase::began) litSpacer_.setColor(kUnlit);
  if (touch.phase == Phase::began) {
    engine_.stage.setFocus(frame_);
    coasting_.cancel();
    dragging_ = true;
    speed_ = 0;
  } else if (!dragging_) {
    return false;
  } else if (touch.phase == Phase::moved) {
    const float moved = fingerY_ - touch.at.y;
    // Averaging evens out jerky movement: from rest, 16 points in 16 ms give 0.5, and the same
    // again 0.75. Two events at the same time would divide by zero.
    if (sinceLast > 0) speed_ = (speed_ + moved / static_cast<float>(sinceLast)) / 2;
    show(offset_ + moved);
  } else {
    dragging_ = false;
    if (touch.phase == Phase::ended && sinceLast < kRest) coast();
  }
  fingerY_ = touch.at.y;
  fingerTime_ = engine_.timeline.now();
  return true;
}

void ScrollView::coast() {
  if (std::abs(speed_) < kSlowestCoast) return;
  speed_ = std::clamp(speed_, -kFastestCoast, kFastestCoast);
  coasting_ = engine_.timeline.onFrame([this](Milliseconds elapsed) {
    show(offset_ + speed_ * static_cast<float>(elapsed));
    // The decay goes by elapsed time and not by frames: 160 ms multiply the speed by one half.
    speed_ *= static_cast<float>(std::exp2(-elapsed / kCoastHalfLife));
    if (std::abs(speed_) < kSlowestCoast) coasting_.cancel();
  });
}

}  // namespace engine
