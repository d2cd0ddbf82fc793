/*
 * Switches the game to the rating view and back, and writes that view's texts. The view to return
 * to is kept in the flags, so goToRateAppView() has to run before returnToGameFromRateAppView(),
 * which also shows the interface again after the texts have hidden it.
 */
#include "main/progress/rate_view.h"

#include <array>

namespace halden {
namespace {

constexpr TextId kLetMePlay = 517;

}  // namespace

// Picked once per object, so redrawing keeps the same wording. Question and button are drawn as a
// pair: 518 goes with 519, never with 521.
RateView::RateView(const Context& context)
    : Context(context),
      question_(engine.random.pick(std::array<RateAppQuestion, 8>{{{518, 519},
                                                                   {520, 521},
                                                                   {522, 523},
                                                                   {524, 525},
                                                                   {526, 527},
                                                                   {528, 529},
                                                                   {530, 531},
                                                                   {532, 533}}})) {}

void RateView::goToRateAppView() {
  // Must come before the next line, which overwrites the current view.
  flags.rateAppReturnView = game.view;
  game.view = views::rateApp;
  shell.saveGame();
}

void RateView::displayRateAppTextStrings() {
  state.flagHideInterfaces = true;
  texts_.replace(stage.addGroup());
  const auto write = [&](TextId id, int size, float y, Color color) {
    stage.addText({getText(id), scaleFontSize(size), Align::centre, {800}}, {512, y}, color)
        .moveInto(texts_);
  };
  write(question_.question, 60, 186, engine::kWhite);
  write(question_.button, 46, 360, {120 / 255.0, 1, 120 / 255.0});
  write(kLetMePlay, 30, 575, grey(0.9));
}

void RateView::returnToGameFromRateAppView() {
  state.flagHideInterfaces = false;
  const ViewId back = flags.rateAppReturnView;
  // Back to the rate view itself would keep the player there for good.
  game.view = back > views::start && back != views::rateApp ? back : views::forecourt;
}

}  // namespace halden
