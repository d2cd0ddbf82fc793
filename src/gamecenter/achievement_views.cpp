/*
 * Builds the unlock banner and the achievements screen out of stage objects. Both use the same
 * card, a group holding a medal, a title and a caption, and both go into the stage's overlay so
 * that they lie above the game. The banner's life is run by two tweens on the timeline, while the
 * screen stays until its Close button removes it. Each function hands back the outermost object,
 * and removing that takes the whole view away.
 */
#include "gamecenter/achievement_views.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/palette.h"

namespace gamecenter {
namespace {

using engine::Handle;
using engine::Point;
using engine::Size;
using namespace engine::palette;

constexpr engine::Color kCardFill{0.22, 0.15, 0.27};
constexpr engine::Color kDim{0.62, 0.57, 0.66};

constexpr Size kCard{444, 68};
// From centre to centre: with cards of 444 by 68 this leaves gaps of 12 across and 8 down.
constexpr Point kCardPitch{456, 76};
constexpr Point kFirstCard{284, 142};
constexpr int kColumns = 2;

void addMedal(engine::Stage& stage, const Handle& card, Point at, bool won) {
  constexpr float kWidth = 44;
  const engine::Color rim = won ? kLamp : kDim;
  stage.addBox({kWidth, kWidth}, at, won ? kBrass : kPlum, {kWidth / 2, 2, rim}).moveInto(card);
  if (!won) return;
  // A tick of two strokes.
  stage.addBox({13, 5}, at + Point{-7, 4}, kPlum, {2}).setRotation(45).moveInto(card);
  stage.addBox({25, 5}, at + Point{4, 0}, kPlum, {2}).setRotation(-48).moveInto(card);
}

Handle addCard(engine::Stage& stage, Point at, const Achievement& achievement,
               const std::string& caption) {
  const bool won = achievement.unlocked;
  // Places inside the card count from its centre, so the left edge is at -222. The medal covers 14
  // to 58 from that edge and the texts begin at 72.
  const float left = -kCard.width / 2;
  Handle card = stage.addGroup(at);
  stage.addBox(kCard, {}, kCardFill, {12, won ? 2.0F : 0.0F, kBrass}).moveInto(card);
  addMedal(stage, card, {left + 36, 0}, won);
  stage.addText({achievement.title, 23}, {left + 72, -13}, won ? kLamp : kDim)
      .setAnchor(engine::kMiddleLeft)
      .moveInto(card);
  stage.addText({caption, 18}, {left + 72, 14}, won ? kCream : kDim)
      .setAnchor(engine::kMiddleLeft)
      .moveInto(card);
  return card;
}

void addCloseButton(engine::Stage& stage, const Handle& screen, Point at) {
  stage.addBox({200, 52}, at, kEnamel, {12, 2, kBrass}).moveInto(screen).onTap([screen](Point) {
    screen.remove();
    return true;
  });
  stage.addText({"Close", 24}, at).moveInto(screen);
}

}  // namespace

Handle showUnlockBanner(engine::Engine& engine, const Achievement& achievement) {
  // Between the game's own banner and its bottom row of buttons.
  constexpr Point kPlace{engine::kScreenCentre.x, 470};
  // Starts 30 below its place, at 500, and rises to 470 as it fades in.
  Handle banner = addCard(engine.stage, kPlace + Point{0, 30}, achievement, "Achievement unlocked");
  banner.setAlpha(0).moveInto(engine.stage.overlay());
  engine.timeline.tween(
      banner, {.time = 250, .y = kPlace.y, .alpha = 1, .easing = engine::easing::outQuad});
  // Both tweens can be started at once, because this one reads its starting alpha only after the
  // delay, when the first has long finished. The banner is gone after 3000 ms. If it is removed
  // earlier, the tween ends with it and onComplete is not called.
  engine.timeline.tween(banner, {.time = 400, .delay = 2600, .alpha = 0, .onComplete = [banner] {
                                   banner.remove();
                                 }});
  return banner;
}

Handle showAchievementsScreen(engine::Engine& engine,
                              const std::vector<Achievement>& achievements) {
  engine::Stage& stage = engine.stage;
  Handle screen = stage.addGroup().moveInto(stage.overlay());
  // The generic parameter lets one handler serve touch, tap and wheel, whatever each of them
  // passes.
  const auto swallow = [](const auto&) { return true; };
  // Covers the whole screen, so input beside the panel does not reach the game either.
  stage.addBox(engine::kScreenSize, engine::kScreenCentre, kVeil)
      .moveInto(screen)
      .onTouch(swallow)
      .onTap(swallow)
      .onWheel(swallow);
  stage.addBox({952, 560}, {512, 304}, kPlum, {18, 3, kBrass}).moveInto(screen);

  const auto won = std::count_if(achievements.begin(), achievements.end(),
                                 [](const Achievement& one) { return one.unlocked; });
  stage.addText({"Achievements", 36}, {64, 68}, kLamp)
      .setAnchor(engine::kMiddleLeft)
      .moveInto(screen);
  stage.addText({fmt::format("{} of {}", won, achievements.size()), 26}, {960, 70}, kCream)
      .setAnchor(engine::kMiddleRight)
      .moveInto(screen);

  // Fills row by row: cell 3 is column 1 of row 1, at 284 + 456 = 740 and 142 + 76 = 218.
  const auto placeOf = [](int cell) {
    const int row = cell / kColumns;
    return kFirstCard + Point{kCardPitch.x * static_cast<float>(cell % kColumns),
                              kCardPitch.y * static_cast<float>(row)};
  };
  int cell = 0;
  for (const Achievement& achievement : achievements) {
    addCard(stage, placeOf(cell++), achievement, achievement.description).moveInto(screen);
  }
  // The count has moved past the last card, so the button takes the next free cell, or the first
  // if there are no achievements. The panel ends at 584 and row 5 is centred at 522, so 11
  // achievements and the button fill the grid.
  addCloseButton(stage, screen, placeOf(cell));
  return screen;
}

}  // namespace gamecenter
