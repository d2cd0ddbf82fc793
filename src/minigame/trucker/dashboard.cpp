/*
 * Builds the two bars once inside two corner groups, and afterwards only moves the groups or
 * changes the fuel level and the distance text. Positions inside a group count from its corner, so
 * a change of window size needs no more than layOut().
 */
#include "minigame/trucker/dashboard.h"

#include <fmt/core.h>

#include <algorithm>

namespace trucker {
namespace {

constexpr engine::Size kBarSize{384, 130};
constexpr engine::Color kFuelColor{0.96F, 0.71F, 0.16F};
constexpr float kNarrowestLevel = 0.01F;

}  // namespace

Dashboard::Dashboard(engine::Stage& stage, const Settings& settings, const engine::Handle& view)
    : stage_(stage),
      settings_(settings),
      leftCorner_(stage.addGroup().moveInto(view)),
      rightCorner_(stage.addGroup().moveInto(view)) {
  stage.addPicture(settings.pictureFile("fuelBar.png"), kBarSize, {192, 65}).moveInto(leftCorner_);
  fuelLevel_ = stage.addBox({190, 29}, {141, 60}, kFuelColor)
                   .setAnchor(engine::kMiddleLeft)
                   .moveInto(leftCorner_);
  // The right group sits on the window's right edge, so its contents have negative x: a bar 384
  // wide around -192 ends at 0.
  stage.addPicture(settings.pictureFile("milesBar.png"), kBarSize, {-192, 65})
      .moveInto(rightCorner_);
  distance_ = stage.addText({.words = "0", .fontSize = 28, .bold = true}, {-40, 65})
                  .setAnchor(engine::kMiddleRight)
                  .moveInto(rightCorner_);
}

void Dashboard::layOut() const {
  const engine::Rect area = stage_.visibleArea();
  leftCorner_.setPosition({area.left, area.top});
  rightCorner_.setPosition({area.right, area.top});
}

void Dashboard::showFuel(float share) const {
  // A share of 0.001 is drawn as 0.01, about 2 of the 190 points, so that the last fuel still
  // shows. At 0 the level is hidden instead.
  fuelLevel_.setScale({std::max(share, kNarrowestLevel), 1}).setVisible(share > 0);
}

void Dashboard::showDistance(int miles) const {
  stage_.setWords(distance_, fmt::format("{} {}", miles, settings_.langForGame.miles));
}

}  // namespace trucker
