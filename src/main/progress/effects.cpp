/*
 * Runs timed scenes on the shared timeline: the climb to the cat, the meow bubble, the turning
 * truck lights and the spray painting. Except for the bubble, a scene first blocks input through
 * flags and a later timer lifts the block, so a new way out of a scene has to clear the same
 * flags. The pictures live in slots, which lets a later callback remove or replace them.
 */
#include "main/progress/effects.h"

#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr Milliseconds kClimbStep = 800;
constexpr TextId kMeow = 543;
constexpr TextId kMeowMeaning = 544;
constexpr TextId kLightsWithoutSirens = 632;
constexpr int kBeamTurns = 8;
constexpr int paintImageCount = 20;

// The clouds are placed and moved by seeded draws, so that the spray looks the same every time.
class Dice {
 public:
  // The seed is cut to a whole number. It goes through int because seeds can be negative, and
  // converting a negative float straight to an unsigned type is undefined.
  explicit Dice(float seed) : random_(static_cast<std::uint32_t>(static_cast<int>(seed))) {}
  float roll(int sides) { return static_cast<float>(random_.between(1, sides)); }
  // A roll of 1 gives 0.3 and a roll of 8 gives 1.0, so no cloud fades out entirely while it
  // floats.
  float rollAlpha() { return 0.2F + roll(8) / 10; }

 private:
  engine::Random random_;
};

}  // namespace

// Hides the interface and discards item taps together; a scene that calls this with true needs a
// matching call with false.
void Effects::holdScreen(bool hold) {
  state.flagHideInterfaces = hold;
  state.flagDiscardAllItemTouchEvent = hold;
}

void Effects::advanceToTheCat() {
  holdScreen(true);
  timeline.after(kClimbStep, [this] {
    // The player's view is checked when the timer fires: outside the climb, or at the cat, there
    // is no next step.
    if (game.view < views::climbStart || game.view >= views::cat) return;
    // View numbers can have gaps, so the loop skips those without a view. It relies on an existing
    // view lying ahead.
    do {
      ++game.view;
    } while (!views::exists(game.view));
    // The hold ends only on reaching the cat. It is settled before the refresh, which then works
    // with the new flags.
    holdScreen(game.view != views::cat);
    shell.displayImages();
  });
}

void Effects::showMeowBubble(Point anchor) {
  const auto line = [&](const std::string& words, int size, float y, Color color) {
    return stage.addText({words, scaleFontSize(size), Align::centre, {300}}, {0, y}, color);
  };
  const Handle picture = stage.addPicture("bubble/bubble.png", {250, 117}, {});
  const Handle meow = line(getText(kMeow), 36, -5, engine::kWhite);
  const Handle meaning = line("[" + getText(kMeowMeaning) + "]", 20, 25, grey(0.9));
  meowBubble_.replace(stage.addGroup(anchor));
  // The pieces start invisible and are faded in by the timer below.
  for (const Handle& piece : {picture, meow, meaning}) piece.setAlpha(0).moveInto(meowBubble_);

  // Later, so that it comes to lie above the picture of the refresh that follows.
  timeline.after(100, [=, this, bubble = Handle(meowBubble_)] {
    // The timer has its own handle to this bubble, so it doesn't turn to a newer one put into
    // meowBubble_ in the meantime.
    bubble.toFront();
    timeline.tween(picture, {.time = 400, .alpha = 1});
    timeline.tween(meow, {.time = 350, .delay = 100, .alpha = 1});
    timeline.tween(meaning, {.time = 550, .delay = 200, .alpha = 1});
  });
}

void Effects::doTruckLightEffect() {
  game.truckLightsOn = true;
  game.view = views::truckFront;
  holdScreen(true);

  const auto beam = [&](float x) {
    return stage.addPicture(std::string(kBeamPicture), kBeamSize, {x, 100}).setAlpha(0.8);
  };
  constexpr Milliseconds kTurnTime = 1000;
  timeline.tween(truckLightImageLeft_.replace(beam(412)),
                 {.time = kTurnTime, .rotation = 180, .iterations = kBeamTurns});
  // Eight runs of 990 ms take 7920 ms against 8000 ms on the left, so the beams drift slightly out
  // of step as they turn in opposite directions.
  timeline.tween(truckLightImageRight_.replace(beam(612)),
                 {.time = kTurnTime - 10, .rotation = -180, .iterations = kBeamTurns});
  // A timer rather than a tween's end: taps must come back even if the picture is missing.
  timeline.after(kTurnTime * kBeamTurns, [this] { deleteLightsEffects(); });
  if (flags.securedSirens) sounds.makeNoise("audio/siren.mp3");
}

void Effects::deleteLightsEffects() {
  game.truckLightsOn = false;
  holdScreen(false);
  truckLightImageLeft_.remove();
  truckLightImageRight_.remove();
  // The message is set before the refresh, so that the refresh can show it.
  if (!flags.securedSirens) setMessage(kLightsWithoutSirens);
  shell.displayImages();
}

void Effects::doSprayPaintingEffect() {
  discardTapsDuringPainting_ = true;
  state.flagHideInterfaces = true;

  paintImages_.replace(stage.addGroup());
  for (int index = 1; index <= paintImageCount; ++index) {
    // Each draw seeds the next, from index to x to y to rotation. x falls between -299 and 928,
    // and y between -249 and 518.
    const float x = -300 + Dice(static_cast<float>(index)).roll(1228);
    const float y = -250 + Dice(x).roll(768);
    const Handle cloud = stage.addPicture("painting/spray.png", {1200, 1104}, {x, y});
    cloud.setRotation(Dice(y).roll(365)).moveInto(paintImages_);
    timeline.after(200, [=, this] { floatSprayPaint(cloud, {x, y}); });
  }
  timeline.after(100, [this] { sounds.makeNoise("audio/tool_paintgun.mp3"); });
  timeline.after(200, [this] { paintImages_.toFront(); });
  timeline.after(3000, [this] { killSprayPaintingEffect(); });
}

// Swings out and back until the cloud is removed.
void Effects::floatSprayPaint(const Handle& cloud, Point origin) {
  // The seeds depend only on origin, so every round of a cloud repeats the same times and reaches.
  const float outTime = 1000 + Dice(origin.x).roll(400);
  const float backTime = 500 + Dice(origin.x + outTime).roll(1000);
  const Dice first(origin.x + outTime);
  const Dice second(origin.x + backTime);
  const float outReach = Dice(second).roll(400);
  // These copies advance while first and second stay at their starting state; Dice(second) and
  // Dice(first) elsewhere restart the same sequence.
  Dice firstRun = first;
  Dice secondRun = second;
  const float backReach = firstRun.roll(400);

  // Built before the outward tween because both draw from secondRun: its first draw is the alpha
  // here, its second the rotation there. Swapping them would change the motion.
  const engine::Tween back{.time = backTime,
                           .x = origin.x - backReach,
                           .y = origin.y - backReach,
                           .alpha = secondRun.rollAlpha(),
                           .rotation = 50 + Dice(first).roll(80),
                           .onComplete = [=, this] { floatSprayPaint(cloud, origin); }};
  timeline.tween(cloud, {.time = outTime,
                         .x = origin.x + outReach,
                         .y = origin.y + outReach,
                         .alpha = firstRun.rollAlpha(),
                         .rotation = 30 + secondRun.roll(30),
                         .onComplete = [=, this] { timeline.tween(cloud, back); }});
}

// Input is given back before the fade, so the player can act while the mist still clears. The
// refresh comes first, and the clouds are then raised above its new picture.
void Effects::killSprayPaintingEffect() {
  game.view = views::truckPassengerSide;
  discardTapsDuringPainting_ = false;
  state.flagHideInterfaces = false;
  shell.displayImages();

  // The mist clears over the painted truck.
  timeline.tween(paintImages_.toFront(),
                 {.time = 1000, .alpha = 0, .onComplete = [this] { paintImages_.remove(); }});
}

}  // namespace halden
