#include "minigame/trucker/ground.h"

#include <cmath>

namespace trucker {
namespace {

constexpr float kRoadWidth = 240;
// How far in from each side of the grass picture its margin darkens.
constexpr float kMarginWidth = 260;
// Tiles that only touch let a hairline through when they meet inside a pixel.
constexpr float kOverlap = 1;

}  // namespace

Ground::Ground(engine::Stage& stage, const Settings& settings, const engine::Handle& group) {
  const auto addTile = [&](const char* name, const engine::Handle& parent) -> engine::Handle {
    return stage.addPicture(settings.pictureFile(name), {}, {}).moveInto(parent);
  };
  for (Row& row : rows_) {
    row.grass = addTile("grass.jpg", group).setAnchor(engine::kTopLeft);
    for (Margin& margin : row.margins) {
      margin.frame = stage.addGroup().setAnchor(engine::kTopLeft).moveInto(group);
      margin.frame.get()->content = engine::Group{.clips = true};
      margin.grass = addTile("grass.jpg", margin.frame).setAnchor(engine::kTopLeft);
    }
  }
  // Above all the grass, since the rows overlap.
  for (Row& row : rows_) row.road = addTile("road.png", group).setAnchor(engine::kTopCentre);
}

void Ground::show(const engine::Rect& area, double travelled) const {
  const float height = area.height();
  float top = area.top - height + static_cast<float>(std::fmod(travelled, height));
  for (const Row& row : rows_) {
    showRow(row, area, top);
    top += height;
  }
}

void Ground::showRow(const Row& row, const engine::Rect& area, float top) const {
  const float height = area.height() + kOverlap;
  const engine::Rect& screen = engine::kScreen;
  row.grass.setSize({screen.width(), height}).setPosition({screen.left, top});
  row.road.setSize({kRoadWidth, height}).setPosition({engine::kScreenCentre.x, top});

  // Each margin reaches from the window's edge to where the picture stops darkening.
  const bool isWider = area.left < screen.left || area.right > screen.right;
  const float leftWidth = kMarginWidth + screen.left - area.left;
  const float rightWidth = kMarginWidth + area.right - screen.right;
  const auto& [left, right] = row.margins;
  left.frame.setVisible(isWider).setPosition({area.left, top}).setSize({leftWidth, height});
  const float leftStretch = leftWidth / kMarginWidth;
  left.grass.setSize({screen.width() * leftStretch, height});
  right.frame.setVisible(isWider)
      .setPosition({area.right - rightWidth, top})
      .setSize({rightWidth, height});
  const float rightStretch = rightWidth / kMarginWidth;
  right.grass.setSize({screen.width() * rightStretch, height})
      .setX(rightWidth - screen.width() * rightStretch);
}

}  // namespace trucker
