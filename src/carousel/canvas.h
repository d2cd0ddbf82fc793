#pragma once

#include <string>
#include <string_view>

#include "carousel/settings.h"
#include "engine/engine.h"
#include "promotion/package_index.h"

namespace carousel {

struct Resources {
  const char* IMG_BACKGROUND;
  const char* IMG_POP_GAMEOVER_BACKGROUND;
  const char* IMG_POP_SHOWCASE_BACKGROUND;
  const char* IMG_POINTERHAND_BACKGROUND;
  // Without the extension, which depends on the store.
  const char* BUTTON_CLICK;
  const char* END_OF_GAME;
  const char* CLOSE_X;
};

inline constexpr engine::Size kIconSize{500, 300};
inline constexpr engine::Size kBackgroundSize{1424, 1040};
inline constexpr engine::Size kGameOverSize{958, 484};

// The pictures and sounds of the skin that the settings ask for.
const Resources& resourcesFor(const CarouselSettings& settings);

struct Game {
  promotion::IndexItem item;
  engine::Handle icon;
};

// What the parts of one drawing of the carousel share. All its objects and tweens end with it,
// and only they: the rest of the game may have things moving too.
class Canvas {
 public:
  Canvas(engine::Engine& engine, CarouselSettings settings);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { root.remove(); }

  engine::Point centre() const { return {settings.WIDTH / 2, settings.HEIGHT / 2}; }

  // Each lies on top of `parent`, at an offset from the centre of the screen.
  engine::Handle addGroup(const engine::Handle& parent) const;
  engine::Handle addPicture(const engine::Handle& parent, const std::string& file,
                            engine::Size size, engine::Point offset = {}) const;
  engine::Handle addText(const engine::Handle& parent, const engine::Text& text,
                         engine::Point offset) const;
  engine::Handle addBox(const engine::Handle& parent, engine::Size size, engine::Point offset,
                        float alpha) const;
  engine::Handle addMask(const engine::Handle& parent, float alpha) const;

  void tween(const engine::Handle& object, engine::Tween tween);
  void cancelTweens() { tweens_.cancel(); }

  void makeSoundFXbutton() const { play(resources.BUTTON_CLICK); }
  void makeSoundFXclose() const { play(resources.CLOSE_X); }
  void makeSoundFXend() const { play(resources.END_OF_GAME); }

  engine::Engine& engine;
  const CarouselSettings settings;
  const Resources& resources;
  const engine::Handle root;

 private:
  void play(std::string_view sound) const;

  engine::TaskGroup tweens_;
};

}  // namespace carousel
