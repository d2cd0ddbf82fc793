#include "carousel/game_over_popup.h"

#include <algorithm>

#include "promotion/touch.h"

namespace carousel {
namespace {

constexpr engine::Size kPictureFrame{338, 188};
constexpr float kButtonShade = 0.2F;

}  // namespace

void GameOverPopup::open() {
  const CarouselSettings& settings = canvas_.settings;
  const CarouselStrings& strings = settings.CAROUSEL_STRINGS;
  popup_ = canvas_.addGroup(canvas_.root);
  canvas_.addMask(popup_, 0.6F).setColor({0, 0.35F, 0});
  canvas_.addPicture(popup_, canvas_.resources.IMG_POP_GAMEOVER_BACKGROUND, kGameOverSize);
  addButton(strings.SHOWCASE_ENDOFGAME_BUTTON1_STRING, -160,
            settings.SHOWCASE_ENDOFGAME_BUTTON1_FUNC);
  addButton(strings.SHOWCASE_ENDOFGAME_BUTTON2_STRING, 160,
            settings.SHOWCASE_ENDOFGAME_BUTTON2_FUNC);
  addMoreGames();
  canvas_.addText(popup_, {strings.SHOWCASE_ENDOFGAME_TITLE_STRING, 30}, {-435, -180})
      .setAnchor(engine::kMiddleLeft);
  canvas_
      .addText(popup_, {strings.SHOWCASE_ENDOFGAME_MESSAGE_STRING, 20, engine::Align::left, {515}},
               {-420, -120})
      .setAnchor(engine::kTopLeft);
  canvas_.addPicture(popup_, settings.SHOWCASE_ENDOFGAME_IMG, pictureSize(), {260, 0});
}

// The older layout keeps the picture's proportions.
engine::Size GameOverPopup::pictureSize() const {
  if (canvas_.settings.RUN_QORSDK_COMPATIBLE) return kPictureFrame;
  const engine::Size own =
      canvas_.engine.platform.graphics.pictureSize(canvas_.settings.SHOWCASE_ENDOFGAME_IMG)
          .value_or(kPictureFrame);
  const float scale = std::min(kPictureFrame.width / own.width, kPictureFrame.height / own.height);
  return {own.width * scale, own.height * scale};
}

void GameOverPopup::addButton(const std::string& label, float x, const engine::Callback& action) {
  canvas_.addText(popup_, {label, 26}, {x, 130});
  canvas_.addBox(popup_, {300, 60}, {x, 130}, kButtonShade)
      .onTouch(promotion::onPress([this, action] {
        canvas_.makeSoundFXbutton();
        close();
        if (action) action();
      }));
}

void GameOverPopup::addMoreGames() {
  const engine::Callback& action = canvas_.settings.REVMOB_MOREGAMES_CALLBACK;
  canvas_.addBox(popup_, {300, 40}, {0, 193}, kButtonShade)
      .onTouch(promotion::onPress([this, action] {
        canvas_.engine.print("CAROUSEL: More button pressed");
        close();
        canvas_.engine.print(action ? "CAROUSEL: More button is revmob"
                                    : "CAROUSEL: More button is useless");
        if (action) action();
      }));
  const engine::Handle text =
      canvas_
          .addText(popup_, {canvas_.settings.CAROUSEL_STRINGS.STOCK_STRING_MORE_GAMES, 22},
                   {0, 193})
          .setColor({0, 1, 0});
  if (!action) return;
  canvas_.tween(
      text.setX(2000),
      {.time = 1200, .delay = 200, .x = canvas_.centre().x, .easing = engine::easing::outElastic});
}

}  // namespace carousel
