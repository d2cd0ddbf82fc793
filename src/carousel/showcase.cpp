#include "carousel/showcase.h"

#include <utility>

#include "promotion/touch.h"

namespace carousel {
namespace {

using engine::Handle;

constexpr engine::Milliseconds kStepDelay = 300;

}  // namespace

Showcase::Showcase(Canvas& canvas, const std::vector<Game>& games, Flow& flow, const Handle& layer)
    : canvas_(canvas),
      games_(games),
      flow_(flow),
      showcaseMask(canvas.addMask(layer, 0)),
      frame_(canvas.addGroup(layer).setVisible(false).setAlpha(0)) {
  buildFrame();
  for (const Game& game : games) pages_.push_back(buildPage(game.item, layer));
}

void Showcase::buildFrame() {
  const CarouselStrings& strings = canvas_.settings.CAROUSEL_STRINGS;
  canvas_.addPicture(frame_, canvas_.resources.IMG_POP_SHOWCASE_BACKGROUND, {958, 524});
  // The icons come from the left, so the next slot's lies on the side of "previous".
  canvas_.addText(frame_, {strings.STOCK_STRING_NEXTGAME, 22}, {-22, 178})
      .setAnchor(engine::kMiddleRight);
  canvas_.addBox(frame_, {180, 80}, {28, 178}, 0.02F)
      .setAnchor(engine::kMiddleRight)
      .onTouch(whileOpen([this] { step(games_.size() - 1); }));
  canvas_.addText(frame_, {strings.STOCK_STRING_PREVIOUSGAME, 22}, {-335, 178})
      .setAnchor(engine::kMiddleLeft);
  canvas_.addBox(frame_, {200, 80}, {-385, 178}, 0.02F)
      .setAnchor(engine::kMiddleLeft)
      .onTouch(whileOpen([this] { step(1); }));
}

Showcase::Page Showcase::buildPage(const promotion::IndexItem& item, const Handle& layer) {
  const CarouselStrings& strings = canvas_.settings.CAROUSEL_STRINGS;
  const auto label = [&](const std::string& ofTrial, const std::string& ofOther) {
    if (!item.gameTrialModel) return std::string();
    return *item.gameTrialModel ? ofTrial : ofOther;
  };
  Page page{canvas_.addText(layer, {item.title, 30}, {-440, -200})
                .setAnchor(engine::kMiddleLeft)
                .setVisible(false)
                .setAlpha(0),
            canvas_.addGroup(layer).setVisible(false).setAlpha(0)};
  canvas_.addText(page.body, {item.description, 20, engine::Align::left, {310}}, {118, -160})
      .setAnchor(engine::kTopLeft);
  addStoreButton(page.body, label(strings.STOCK_STRING_GETFULL, strings.STOCK_STRING_PLAYNEXTPART),
                 110, [this] { pressTopButton(); });
  addStoreButton(page.body, label(strings.STOCK_STRING_GETLITE, strings.STOCK_STRING_READNEXTPART),
                 185, [this] { pressBottomButton(); });
  return page;
}

void Showcase::addStoreButton(const Handle& body, const std::string& label, float y,
                              engine::Callback action) {
  canvas_.addText(body, {label, 26}, {268, y});
  canvas_.addBox(body, {300, 70}, {268, y}, 0.01F)
      .setColor(engine::grey(0.3F))
      .onTouch(whileOpen(std::move(action)));
}

engine::TouchListener Showcase::whileOpen(engine::Callback action) const {
  return promotion::onPressIf([this] { return isOpen(); }, std::move(action));
}

void Showcase::showcaseGame(std::size_t slot) {
  isOpen_ = true;
  carousel_showcaseGameID = slot;
  flow_.pause();

  const Handle& icon = games_[slot].icon;
  const Page& page = pages_[slot];
  for (std::size_t other = 0; other < games_.size(); ++other) {
    // The last page's fade may just have been cut short, which would leave it on screen.
    pages_[other].title.setVisible(other == slot);
    pages_[other].body.setVisible(other == slot);
    if (other != slot) games_[other].icon.setAlpha(0);
  }
  engine::raise({showcaseMask, frame_.setVisible(true), icon, page.title, page.body});

  canvas_.tween(icon, {.time = 600,
                       .x = canvas_.centre().x - 180,
                       .alpha = 1,
                       .xScale = 1,
                       .yScale = 1,
                       .easing = engine::easing::inQuad});
  canvas_.tween(showcaseMask, {.time = 200, .alpha = 0.6F});
  canvas_.tween(frame_, {.time = 600, .alpha = 1});
  canvas_.tween(page.title, {.time = 600, .alpha = 1});
  canvas_.tween(page.body, {.time = 900, .alpha = 1});
}

void Showcase::step(std::size_t slotsOnward) {
  canvas_.makeSoundFXbutton();
  fadeOut();
  canvas_.tween(games_[carousel_showcaseGameID].icon, {.time = 100, .alpha = 0});

  const std::size_t target = (carousel_showcaseGameID + slotsOnward) % games_.size();
  games_[target].icon.setAlpha(0).setX(-200).setScale(kSmallIcon);
  stepping_.add(
      canvas_.engine.timeline.after(kStepDelay, [this, target] { showcaseGame(target); }));
}

void Showcase::close() {
  canvas_.engine.print("CAROUSEL: Closing the showcase pop-up.");
  canvas_.makeSoundFXclose();
  isOpen_ = false;
  fadeOut();
  canvas_.tween(showcaseMask, {.time = 200, .alpha = 0});
  flow_.resumeFrom(carousel_showcaseGameID);
}

void Showcase::fadeOut() {
  stepping_.cancel();
  canvas_.cancelTweens();
  const Page& page = pages_[carousel_showcaseGameID];
  canvas_.tween(frame_, {.time = 200, .alpha = 0});
  canvas_.tween(page.title, {.time = 100, .alpha = 0});
  canvas_.tween(page.body, {.time = 100, .alpha = 0});
}

void Showcase::pressTopButton() const {
  canvas_.engine.print("CAROUSEL: PRESSED TOP BUTTON. FULL");
  loadVersionGeneric(false);
}

void Showcase::pressBottomButton() const {
  const bool lite = games_[carousel_showcaseGameID].item.gameTrialModel.value_or(false);
  canvas_.engine.print(std::string("CAROUSEL: PRESSED BOTTOM BUTTON. ") + (lite ? "LITE" : "FULL"));
  loadVersionGeneric(lite);
}

void Showcase::loadVersionGeneric(bool lite) const {
  const CarouselSettings& settings = canvas_.settings;
  const promotion::IndexItem& item = games_[carousel_showcaseGameID].item;
  const promotion::StoreLink& link = lite ? item.marketLinkLite : item.marketLinkFull;
  canvas_.makeSoundFXbutton();
  if (!link.isAvailableOn(settings.MARKET))
    return promotion::showNotAvailableAlert(canvas_.engine, settings);
  promotion::openStoreLink(canvas_.engine, settings, link);
  if (!settings.REPORT_CAROUSEL_TAPPED) return;
  canvas_.engine.print("CAROUSEL: Calling home to say that carousel image was taped!");
  settings.REPORT_CAROUSEL_TAPPED(link.reportId(item.shortcode));
}

}  // namespace carousel
