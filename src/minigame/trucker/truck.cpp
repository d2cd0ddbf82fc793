/*
 * Steers the truck between lanes and makes it blink after a crash. A touch on a button goes
 * through touchButton() to changeLane(), which slides the picture sideways; the world tests
 * contacts against that picture's position. stop() ends both motions and leaves isStopped_ set,
 * which blocks later steering and blinking.
 */
#include "minigame/trucker/truck.h"

#include "minigame/trucker/world.h"

namespace trucker {
namespace {

constexpr engine::Milliseconds kLaneChangeTime = 200;
constexpr engine::Milliseconds kHalfBlink = 230;
constexpr int kBlinks = 3;
constexpr float kBlinkAlpha = 0.4F;
constexpr float kPressedAlpha = 0.7F;

}  // namespace

Truck::Truck(engine::Engine& engine, const Settings& settings, const engine::Handle& view)
    : engine_(engine), settings_(settings) {
  picture_ =
      engine.stage.addPicture(settings.pictureFile("truck_full.png"), {60, 194}, {kLanes[lane_]})
          .moveInto(view);
  // With other controls both button handles stay empty, though layOut() still addresses them.
  if (settings.controls != "normal") return;
  leftButton_ = addButton(view, -1);
  rightButton_ = addButton(view, +1).setScale({-1, 1});
}

void Truck::layOut() const {
  const engine::Rect area = engine_.stage.visibleArea();
  picture_.setY(area.bottom - 117);
  leftButton_.setPosition({area.left + 122, area.bottom - 100});
  rightButton_.setPosition({area.right - 121, area.bottom - 100});
}

engine::Handle Truck::addButton(const engine::Handle& view, int direction) {
  const engine::Handle button =
      engine_.stage.addPicture(settings_.pictureFile("button.png"), {244, 161}, {}).moveInto(view);
  return button.onTouch([this, button, direction](const engine::Touch& touch) {
    return touchButton(button, direction, touch);
  });
}

bool Truck::touchButton(const engine::Handle& button, int direction, const engine::Touch& touch) {
  if (!settings_.enableRacerGameEvents) return false;
  if (touch.phase == engine::Phase::began && !isStopped_) {
    engine_.stage.setFocus(button.setAlpha(kPressedAlpha));
    changeLane(direction);
  } else if (touch.phase != engine::Phase::moved) {
    button.setAlpha(1);
  }
  return true;
}

void Truck::changeLane(int direction) {
  const int lane = lane_ + direction;
  // A tap during a slide is dropped, not queued. ssize is signed, so the comparison with an int
  // stays plain.
  if (laneChange_.isRunning() || lane < 0 || lane >= std::ssize(kLanes)) return;
  // The lane counts as changed at once, while position() follows the picture through the 200 ms of
  // the slide.
  lane_ = lane;
  settings_.playSound(Sound::turn);
  laneChange_ = engine_.timeline.tween(picture_, {.time = kLaneChangeTime, .x = kLanes[lane]});
}

// Not to be called during a blink, since a second timer would count the same halves down; the play
// scene asks isBlinking() first.
void Truck::blink() {
  if (isStopped_) return;
  blinksLeft_ = 2 * kBlinks;
  picture_.setAlpha(kBlinkAlpha);
  blinking_.add(engine_.timeline.every(kHalfBlink, [this] {
    --blinksLeft_;
    // Six halves of 230 ms: dim at the start, then full at 5, dim at 4, full at 3, dim at 2, full
    // at 1. At 0 the number is even, but the blink is over, so the alpha stays 1.
    picture_.setAlpha(blinksLeft_ % 2 == 0 && isBlinking() ? kBlinkAlpha : 1);
    if (!isBlinking()) blinking_.cancel();
  }));
}

void Truck::stop() {
  isStopped_ = true;
  laneChange_.cancel();
  blinking_.cancel();
  picture_.setAlpha(1);
}

}  // namespace trucker
