// A package's index, as the package check, the news card and the carousel read it.

#include <cmath>

#include "backbone/packages.h"
#include "carousel/carousel.h"
#include "harness.h"
#include "news/news.h"
#include "support/package.h"

namespace {

void requireSaneFrame(const engine::Engine& engine) {
  for (const engine::DrawItem& item : engine.frame()) {
    // One sum tests all four numbers, since an infinity or a NaN in any of them carries through,
    // and opposite infinities add up to NaN.
    fuzz::require(
        std::isfinite(item.centre.x + item.centre.y + item.size.width + item.size.height));
    if (const auto* text = std::get_if<engine::Text>(&item.content)) {
      fuzz::require(0 < text->fontSize && text->fontSize <= engine::kScreenSize.height);
    } else if (const auto* picture = std::get_if<engine::Picture>(&item.content)) {
      fuzz::require(picture->file.find("/../") == std::string::npos);
    }
  }
}

// The frame is checked before the tap, so what a tap brings up is checked by the next call.
void lookAndTap(engine::Engine& engine, engine::Point at) {
  engine.advance(1000);
  requireSaneFrame(engine);
  headless::tap(engine, at);
  engine.alerts.answer(1);
}

}  // namespace

void fuzz::tryInput(support::TestMachine& machine, const std::string& input) {
  support::writeFile(machine.documents.path() / "p1/index.xml", input);
  // Nothing below depends on how this check ends, so the news card and the carousel open the
  // package either way. Both find it by the folder's name, "p1".
  backbone::validateXMLandImagesPresentForNewsOrCarousel(machine.documents.path() / "p1");
  engine::Engine engine(machine.platform());

  news::News news(engine);
  news.newsSettings.NEWSLIST_ID = "p1";
  news.displayNewsNOW(1);
  lookAndTap(engine, engine::kScreenCentre);

  carousel::Carousel carousel(engine);
  carousel.carouselSettings.CAROUSEL_ID = "p1";
  carousel.drawCarousel({});
  // An icon, the next game, both store buttons, the backdrop.
  for (const engine::Point at :
       {engine::Point{512, 305}, {480, 498}, {780, 430}, {780, 505}, {40, 40}}) {
    lookAndTap(engine, at);
  }
  for (const std::string& url : machine.host.opened) require(url.starts_with("http"));
}
