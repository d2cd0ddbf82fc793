/*
 * Ends a run in two stages. dropCurtain() fades a dark picture in over the road and calls back
 * when the fade is over; show() then adds the panel, the verdict and the button that leaves the
 * mini-game. Asking for the verdict is also what stores the distance. layOut() sizes both the
 * curtain and the panel, and runs again whenever either is added.
 */
#include "minigame/trucker/results.h"

#include <algorithm>
#include <utility>

#include "engine/strings.h"
#include "minigame/trucker/score_store.h"

namespace trucker {
namespace {

constexpr engine::Size kEndDropSize{1832, 835};
constexpr engine::Milliseconds kEndDropFade = 2000;
constexpr engine::Point kButton{512, 350};

}  // namespace

void Results::dropCurtain(engine::Callback onCovered) {
  endDrop_ = engine_.stage.addPicture(settings_.pictureFile("enddrop.jpg"), {}, {})
                 .setAnchor(engine::kTopLeft)
                 .setColor(engine::grey(0.2F))
                 .setAlpha(0.3F)
                 .moveInto(view_);
  layOut();
  engine_.timeline.tween(endDrop_, {.time = kEndDropFade, .alpha = 1});
  // On the view, so that the player gets a way out even if the picture is missing.
  engine_.timeline.tween(view_, {.time = kEndDropFade, .onComplete = std::move(onCovered)});
}

void Results::show(int distance) {
  engine::Stage& stage = engine_.stage;
  // Added before the button and the texts, so that it lies beneath them. Its size comes from
  // layOut().
  panel_ = stage.addBox({}, {512, 250}, engine::kBlack).setAlpha(0.8F).moveInto(view_);
  layOut();
  stage.addBox({300, 50}, kButton, engine::grey(0.6F))
      .setAlpha(0.9F)
      .moveInto(view_)
      .onTap([this](engine::Point) { return tapContinue(); });
  stage
      .addText({.words = settings_.langForGame.continueLabel, .fontSize = 25, .bold = true},
               kButton)
      .moveInto(view_);
  stage.addText({verdictOn(distance), 34, engine::Align::centre, {650, 200}, true}, {512, 270})
      .moveInto(view_);
}

// The play scene also calls this before a run has ended, when endDrop_ and panel_ are still empty
// handles.
void Results::layOut() const {
  const engine::Rect area = engine_.stage.visibleArea();
  // One factor for both sides keeps the picture's proportions, and it never shrinks. A window 2290
  // wide and no more than 1043 high gives 1.25, so the picture becomes 2290 by 1043.75.
  const float growth =
      std::max({1.0F, area.width() / kEndDropSize.width, area.height() / kEndDropSize.height});
  endDrop_.setPosition({area.left, area.top})
      .setSize({kEndDropSize.width * growth, kEndDropSize.height * growth});
  panel_.setSize({area.width(), 300});
}

std::string Results::verdictOn(int distance) const {
  // record() answers the larger of the old best and this distance, so a tie also reads as a
  // record. With 80 stored, 57 gets normalend with both numbers, and 80 gets recordend.
  const std::int64_t best = ScoreStore(engine_.platform).record(distance);
  const Texts& texts = settings_.langForGame;
  const std::string verdict =
      best > distance ? engine::replaceAll(texts.normalend, "YYYY", std::to_string(best))
                      : texts.recordend;
  return engine::replaceAll(verdict, "XXXX", std::to_string(distance));
}

bool Results::tapContinue() const {
  // False leaves the touch unhandled, so the button does nothing while the events are off.
  if (!settings_.enableRacerGameEvents) return false;
  settings_.playSound(Sound::select);
  settings_.miniGameEndFuncCall();
  return true;
}

}  // namespace trucker
