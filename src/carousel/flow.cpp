#include "carousel/flow.h"

#include <utility>

namespace carousel {
namespace {

using engine::Milliseconds;

constexpr double CAROUSEL_SPEED = 0.6;
constexpr Milliseconds kEntering = 1200 * CAROUSEL_SPEED;
constexpr Milliseconds kPause = 1500 * CAROUSEL_SPEED;
constexpr Milliseconds kLeaving = 2300 * CAROUSEL_SPEED;
constexpr Milliseconds kHandRest = 800 * CAROUSEL_SPEED;
constexpr Milliseconds kHandFade = 400 * CAROUSEL_SPEED;
// An icon drifts back a little sooner than its next turn comes.
constexpr Milliseconds kDriftPerIcon = (kPause + kLeaving) * 0.95;

constexpr float kFaint = 0.2F;
constexpr float kLift = 15;
constexpr engine::Point kHandTarget{712, 370};

}  // namespace

Flow::Flow(Canvas& canvas, const std::vector<Game>& games, const engine::Handle& layer)
    : canvas_(canvas), games_(games) {
  const std::string hand = canvas.resources.IMG_POINTERHAND_BACKGROUND;
  const engine::Size ownSize =
      canvas.engine.platform.graphics.pictureSize(hand).value_or(engine::Size{});
  inviteToClick = canvas.addPicture(layer, hand, ownSize);
  hidePoint();
}

void Flow::moveNextGameIcontoCenter() {
  const engine::Handle& icon = games_[gameIndexPointer].icon;
  icon.setPosition({-kIconSize.width, canvas_.centre().y - kLift})
      .setScale(kSmallIcon)
      .setAlpha(kFaint)
      .toFront();
  canvas_.tween(icon, {.time = kEntering,
                       .x = canvas_.centre().x,
                       .alpha = 1,
                       .xScale = 1,
                       .yScale = 1,
                       .easing = engine::easing::outQuad,
                       .onComplete = [this] { moveGameIconOffScreenWithDelay(kPause); }});
  if (std::exchange(CAROUSEL_INITALCAR, false) || canvas_.engine.random.between(0, 3) == 3)
    inviteToTap();
}

void Flow::moveGameIconOffScreenWithDelay(Milliseconds pause) {
  const engine::Handle& icon = games_[gameIndexPointer].icon;
  canvas_.tween(icon, {.time = kLeaving,
                       .delay = pause,
                       .x = canvas_.settings.WIDTH + kIconSize.width,
                       .alpha = kFaint,
                       .xScale = kSmallIcon.x,
                       .yScale = kSmallIcon.y,
                       .easing = engine::easing::inQuad});
  canvas_.tween(icon, {.time = kDriftPerIcon * static_cast<double>(games_.size() - 2),
                       .delay = pause + kLeaving,
                       .x = -kIconSize.width,
                       .alpha = kFaint});
  gameIndexPointer = (gameIndexPointer + 1) % games_.size();
  nextGameIconStartEvent.add(
      canvas_.engine.timeline.after(kLeaving, [this] { moveNextGameIcontoCenter(); }));
}

void Flow::pause() {
  nextGameIconStartEvent.cancel();
  canvas_.cancelTweens();
  hidePoint();
  resetPoint();
}

void Flow::resumeFrom(std::size_t slot) {
  gameIndexPointer = slot;
  moveGameIconOffScreenWithDelay(0);
}

void Flow::inviteToTap() {
  canvas_.tween(
      inviteToClick.toFront(),
      {.time = kEntering, .x = kHandTarget.x, .y = kHandTarget.y, .alpha = 1, .onComplete = [this] {
         resetPoint();
       }});
}

void Flow::resetPoint() {
  canvas_.tween(
      inviteToClick,
      {.time = kHandFade, .delay = kHandRest, .alpha = 0, .onComplete = [this] { hidePoint(); }});
}

void Flow::hidePoint() {
  inviteToClick.setPosition({2 * canvas_.settings.WIDTH, 2 * canvas_.settings.HEIGHT});
}

}  // namespace carousel
