#include "carousel/carousel.h"

#include <algorithm>
#include <utility>

#include "carousel/game_list.h"
#include "carousel/game_over_popup.h"
#include "carousel/showcase.h"
#include "promotion/touch.h"

namespace carousel {

// One drawing of the carousel.
class Carousel::Screen {
 public:
  Screen(engine::Engine& engine, const CarouselSettings& settings,
         const std::vector<ListedGame>& listed, const Mode& mode, engine::Callback onLeave)
      : canvas_(engine, settings), games_(addIcons(listed)) {
    buildBackground();
    buildButtons(mode.exitable, std::move(onLeave));
    icons_.toFront();
    start(mode);
  }

 private:
  bool hasNoPopup() const { return !showcase_.isOpen() && !gameOver_.isOpen(); }

  std::vector<Game> addIcons(const std::vector<ListedGame>& listed) {
    std::vector<Game> games;
    for (const ListedGame& game : listed) {
      const engine::Handle icon = canvas_.addPicture(icons_, game.picture, kIconSize)
                                      .setX(-kIconSize.width)
                                      .setAlpha(0)
                                      .onTouch(promotion::onPress([this, slot = games.size()] {
                                        gameHasBeenTappedEvent(slot);
                                      }));
      games.push_back({game.item, icon});
    }
    return games;
  }

  void buildBackground() {
    const CarouselSettings& settings = canvas_.settings;
    const engine::Handle& root = canvas_.root;
    canvas_.addBox(root, {settings.WIDTH - 30, settings.HEIGHT - 30}, {}, 1)
        .setColor(engine::kWhite)
        .onTouch(promotion::onPress([this] { handleTapEventBackground(); }));
    canvas_.addPicture(root, canvas_.resources.IMG_BACKGROUND, kBackgroundSize);
    canvas_.addText(root, {settings.CAROUSEL_STRINGS.STOCK_STRING_MAIN_TITLE, 40}, {0, -240});
    canvas_.addText(root, {settings.CAROUSEL_STRINGS.STOCK_STRING_TAP_FOR_INFO, 20}, {0, -205})
        .setColor(engine::grey(0.8F));
  }

  void buildButtons(bool exitable, engine::Callback onLeave) {
    const CarouselStrings& strings = canvas_.settings.CAROUSEL_STRINGS;
    addButton(strings.STOCK_STRING_FACEBOOK, -178, -168, [this] {
      canvas_.engine.print("CAROUSEL: Go to Facebook.");
      canvas_.engine.platform.host.openUrl(canvas_.settings.FACEBOOK_PAGE_URL);
    });
    addButton(exitable ? strings.STOCK_STRING_EXIT : strings.STOCK_STRING_RESTART, 170, 170,
              std::move(onLeave));
  }

  // Under a pop-up the press goes on to the backdrop, which closes the pop-up.
  void addButton(const std::string& label, float labelX, float areaX, engine::Callback action) {
    canvas_.addText(canvas_.root, {label, 26}, {labelX, 228});
    canvas_.addBox(canvas_.root, {320, 80}, {areaX, 228}, 0.02F)
        .onTouch(promotion::onPressIf([this] { return hasNoPopup(); },
                                      [this, action = std::move(action)] {
                                        canvas_.makeSoundFXbutton();
                                        action();
                                      }));
  }

  void start(const Mode& mode) {
    const auto wanted = std::find_if(games_.begin(), games_.end(), [&](const Game& game) {
      return game.item.promotes(mode.showcaseShortcode);
    });
    if (wanted != games_.end() && !mode.gameOverShowing) {
      canvas_.engine.print("CAROUSEL: planning to showcase " + wanted->item.shortcode +
                           " on this load.");
      return showcase_.showcaseGame(wanted - games_.begin());
    }
    flow_.moveNextGameIcontoCenter();
    if (!mode.gameOverShowing) return;
    canvas_.makeSoundFXend();
    gameOver_.open();
  }

  void gameHasBeenTappedEvent(std::size_t slot) {
    if (!hasNoPopup()) return;
    canvas_.makeSoundFXbutton();
    showcase_.showcaseGame(slot);
  }

  void handleTapEventBackground() {
    if (gameOver_.isOpen()) {
      canvas_.engine.print("CAROUSEL: Closing the end-of-game pop-up.");
      canvas_.makeSoundFXclose();
      gameOver_.close();
    } else if (showcase_.isOpen()) {
      showcase_.close();
    } else {
      canvas_.engine.print("CAROUSEL: Nothing was touched of interest!");
    }
  }

  Canvas canvas_;
  engine::Handle icons_ = canvas_.addGroup(canvas_.root);
  std::vector<Game> games_;
  Flow flow_{canvas_, games_, icons_};
  Showcase showcase_{canvas_, games_, flow_, icons_};
  GameOverPopup gameOver_{canvas_};
};

Carousel::Carousel(engine::Engine& engine) : engine_(engine) {}

Carousel::~Carousel() = default;

bool Carousel::drawCarousel(const Mode& mode) {
  stopCarousel();
  const std::vector<ListedGame> games = listGames(engine_, carouselSettings);
  if (games.empty()) return false;
  screen_ = std::make_unique<Screen>(engine_, carouselSettings, games, mode,
                                     [this, exitable = mode.exitable] { leave(exitable); });
  return true;
}

void Carousel::stopCarousel() {
  screen_.reset();
}

void Carousel::leave(bool exitable) {
  engine_.print(exitable ? "CAROUSEL: Exit Carousel selected."
                         : "CAROUSEL: Restart game selected.");
  stopCarousel();
  if (!exitable && carouselSettings.CAROUSEL_RESTART_FUNC) carouselSettings.CAROUSEL_RESTART_FUNC();
}

std::vector<engine::Foreseen> Carousel::picturesAtTheEnd() const {
  const Resources& resources = resourcesFor(carouselSettings);
  return {{resources.IMG_BACKGROUND, kBackgroundSize},
          {resources.IMG_POP_GAMEOVER_BACKGROUND, kGameOverSize}};
}

}  // namespace carousel
