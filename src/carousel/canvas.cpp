#include "carousel/canvas.h"

#include <utility>

namespace carousel {
namespace {

using engine::Handle;
using engine::Point;
using engine::Size;

constexpr Resources kResources{
    .IMG_BACKGROUND = "carousel/carouselback.jpg",
    .IMG_POP_GAMEOVER_BACKGROUND = "carousel/carouselgameover.png",
    .IMG_POP_SHOWCASE_BACKGROUND = "carousel/carouselshowcase.png",
    .IMG_POINTERHAND_BACKGROUND = "carousel/hand.png",
    .BUTTON_CLICK = "carousel/fx_button.",
    .END_OF_GAME = "carousel/fx_end.",
    .CLOSE_X = "carousel/fx_close.",
};

constexpr Resources kOlderResources{
    .IMG_BACKGROUND = "hexmoor/carousel.back.jpg",
    .IMG_POP_GAMEOVER_BACKGROUND = "hexmoor/carousel.gameover.png",
    .IMG_POP_SHOWCASE_BACKGROUND = "hexmoor/carousel.showcase.png",
    .IMG_POINTERHAND_BACKGROUND = "hexmoor/carousel.hand.png",
    .BUTTON_CLICK = "hexmoor/carousel.button.",
    .END_OF_GAME = "hexmoor/carousel.end.",
    .CLOSE_X = "hexmoor/carousel.close.",
};

}  // namespace

const Resources& resourcesFor(const CarouselSettings& settings) {
  return settings.RUN_QORSDK_COMPATIBLE ? kResources : kOlderResources;
}

Canvas::Canvas(engine::Engine& engine, CarouselSettings settings)
    : engine(engine),
      settings(std::move(settings)),
      resources(resourcesFor(this->settings)),
      root(engine.stage.addGroup()) {}

Handle Canvas::addGroup(const Handle& parent) const {
  return engine.stage.addGroup().moveInto(parent);
}

Handle Canvas::addPicture(const Handle& parent, const std::string& file, Size size,
                          Point offset) const {
  return engine.stage.addPicture(file, size, centre() + offset).moveInto(parent);
}

Handle Canvas::addText(const Handle& parent, const engine::Text& text, Point offset) const {
  return engine.stage.addText(text, centre() + offset).moveInto(parent);
}

Handle Canvas::addBox(const Handle& parent, Size size, Point offset, float alpha) const {
  return engine.stage.addBox(size, centre() + offset, engine::kBlack)
      .setAlpha(alpha)
      .moveInto(parent);
}

Handle Canvas::addMask(const Handle& parent, float alpha) const {
  return addBox(parent, {2 * settings.WIDTH, 2 * settings.HEIGHT}, {}, alpha);
}

void Canvas::tween(const Handle& object, engine::Tween tween) {
  tweens_.add(engine.timeline.tween(object, std::move(tween)));
}

void Canvas::play(std::string_view sound) const {
  if (settings.IS_GAME_MUTED) return;
  const char* extension = settings.storeOn(engine.platform) == "windows" ? "ogg" : "mp3";
  engine.platform.audio.play(std::string(sound) + extension, {});
}

}  // namespace carousel
