#include "minigame/trucker/ground.h"

#include <cmath>

namespace trucker {
namespace {

constexpr float kRoadWidth = 240;
// Tiles that only touch let a hairline through when they meet inside a pixel.
constexpr float kOverlap = 1;

}  // namespace

Ground::Ground(engine::Stage& stage, const Settings& settings, const engine::Handle& group) {
  const auto addTile = [&](const char* name) -> engine::Handle {
    return stage.addPicture(settings.pictureFile(name), {}, {})
        .setAnchor(engine::kTopCentre)
        .moveInto(group);
  };
  grass_ = {addTile("grass.jpg"), addTile("grass.jpg")};
  road_ = {addTile("road.png"), addTile("road.png")};
}

void Ground::show(const engine::Rect& area, double travelled) const {
  const float height = area.height();
  engine::Point top{engine::kScreenCentre.x,
                    area.top - height + static_cast<float>(std::fmod(travelled, height))};
  for (std::size_t tile = 0; tile < grass_.size(); ++tile) {
    grass_[tile].setSize({area.width(), height + kOverlap}).setPosition(top);
    road_[tile].setSize({kRoadWidth, height + kOverlap}).setPosition(top);
    top.y += height;
  }
}

}  // namespace trucker
