/*
 * Turns one article into a group of stage nodes that slides in from the left. The geometry comes
 * first, computed from the settings and the visible window, then the nodes are built at their
 * resting places, and finally each is pushed off stage with a tween that brings it back. Touches
 * go straight to the caller's callbacks, and the caller owns the removal of the returned group.
 */
#include "news/card.h"

#include <algorithm>
#include <cmath>

#include "promotion/touch.h"

namespace news {
namespace {

using engine::Handle;
using engine::Point;
using engine::Size;

constexpr engine::Milliseconds kSlideTime = 200;

struct Layout {
  engine::Rect screen;
  float scale = 1;
  engine::Rect card;
  float offStageX = 0;
};

// The smaller ratio wins, so the scaled design size fits the visible area both ways. With a window
// of 960 by 640 and a WIDTH and HEIGHT of 800 by 480, the ratios are 1.2 and 1.33; the scale is
// 1.2 and a card of 800 by 450 becomes 960 by 540.
Layout layoutOf(const NewsSettings& settings, const engine::Rect& window) {
  const Size size{settings.WIDTH.value_or(window.width()),
                  settings.HEIGHT.value_or(window.height())};
  const float scale = std::min(settings.VISIBLE_WIDTH.value_or(window.width()) / size.width,
                               settings.VISIBLE_HEIGHT.value_or(window.height()) / size.height);
  const Point offset{window.left, settings.RUN_QORSDK_COMPATIBLE ? window.top : 0};
  const Point corner = settings.RUN_SAMSUNG_COMPATIBLE ? Point{} : offset;
  const Point half{size.width / 2, size.height / 2};
  return {.screen = engine::Rect::around(corner + half, size),
          .scale = scale,
          .card = engine::Rect::around(
              Point{corner.x, offset.y} + half,
              {settings.TARGET_AD_WIDTH * scale, settings.TARGET_AD_HEIGHT * scale}),
          .offStageX = offset.x - size.width};
}

// Draws an article's texts on the card. A package cannot make one larger than the card itself.
struct Typesetter {
  engine::Stage& stage;
  engine::Rect card;
  float unit;  // the points of one pixel of the picture

  Handle set(const std::string& words, const promotion::TextStyle& style, Size box) const {
    // A font size of 40 with a unit of 0.5 gives 20 points. Zero, negative and tiny sizes round to
    // less than 1 and draw nothing.
    const auto size = static_cast<int>(std::lround(std::min(style.fontSize * unit, card.height())));
    if (words.empty() || size < 1) return {};
    return stage.addText({words, size, engine::Align::left, box},
                         card.centre() + style.position * unit, style.color);
  }

  Handle title(const promotion::IndexItem& article) const {
    if (!article.titlestyle) return {};
    // The anchor makes the style's position the title's top left corner. The description keeps the
    // anchor that addText gives it.
    return set(article.title, *article.titlestyle, {card.width()}).setAnchor(engine::kTopLeft);
  }

  Handle description(const promotion::IndexItem& article) const {
    if (!article.descripstyle) return {};
    const Size box = article.descripstyle->box;
    return set(article.description, *article.descripstyle,
               {std::clamp(box.width * unit, 0.0F, card.width()),
                std::clamp(box.height * unit, 0.0F, card.height())});
  }
};

}  // namespace

Handle showCard(engine::Engine& engine, const NewsSettings& settings,
                const promotion::IndexItem& article, const std::string& picture,
                const CardTouches& touches) {
  // Checked before anything is added to the stage, so a failure leaves nothing to clean up. The
  // width is also needed for the typesetter's unit.
  const std::optional<Size> pixels = engine.platform.graphics.pictureSize(picture);
  if (!pixels) return {};
  engine::Stage& stage = engine.stage;
  const Layout layout = layoutOf(settings, stage.visibleArea());
  const engine::Rect& card = layout.card;
  Handle group = stage.addGroup();

  const Handle backdrop = stage.addBox(layout.screen.size(), layout.screen.centre(), engine::kBlack)
                              .setAlpha(0.01F)
                              .moveInto(group)
                              .onTouch(promotion::onPress(touches.onBackdrop))
                              .onTap([](Point) { return true; });
  engine.timeline.tween(backdrop, {.time = kSlideTime, .alpha = 0.8F});

  // This is the total for both sides: at scale 1 a card 800 wide gets a frame of 810, which shows
  // 5 points at either edge.
  const float border = 10 * layout.scale;
  const float button = 80 * layout.scale;
  const char* CLOSE_BUTTON_LOCATION =
      settings.RUN_QORSDK_COMPATIBLE ? "news/closenewsbtn.png" : "hexmoor/news.close.button.png";
  const Typesetter typesetter{stage, card, card.width() / pixels->width};
  for (const Handle& part : std::initializer_list<Handle>{
           stage.addBox({card.width() + border, card.height() + border}, card.centre(),
                        engine::grey(0.8F), {border}),
           stage.addPicture(picture, card.size(), card.centre())
               .onTouch(promotion::onPress(touches.onPicture)),
           typesetter.title(article),
           typesetter.description(article),
           stage.addPicture(CLOSE_BUTTON_LOCATION, {button, button}, {card.right, card.top})
               .onTouch(promotion::onPress(touches.onClose)),
       }) {
    // The resting x has to be read before setX moves the part away, or the tween would end off
    // stage. Absent texts pass through here as empty handles.
    engine.timeline.tween(part, {.time = kSlideTime, .x = part.position().x});
    part.setX(layout.offStageX).moveInto(group);
  }
  return group;
}

}  // namespace news
