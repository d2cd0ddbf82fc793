#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "carousel/settings.h"
#include "engine/engine.h"

namespace carousel {

struct Mode {
  bool gameOverShowing = false;        // the end-of-game pop-up opens in front
  bool exitable = false;               // the second text leaves the carousel, not restarts the game
  std::string_view showcaseShortcode;  // this game's showcase opens at once
};

// The full-screen advertisement of the maker's other games. Its own objects take its touches.
class Carousel {
 public:
  explicit Carousel(engine::Engine& engine);
  ~Carousel();

  // False, with nothing drawn, when there are not enough games to show.
  bool drawCarousel(const Mode& mode);
  // Uncovers the game without redrawing it.
  void stopCarousel();
  bool isCarouselDisplayedOnScreen() const { return screen_ != nullptr; }
  // What it opens with at the end of the game: the backdrop and the end-of-game pop-up.
  std::vector<engine::Foreseen> picturesAtTheEnd() const;

  // A change takes effect at the next drawing.
  CarouselSettings carouselSettings;

 private:
  class Screen;

  void leave(bool exitable);

  engine::Engine& engine_;
  std::unique_ptr<Screen> screen_;
};

}  // namespace carousel
