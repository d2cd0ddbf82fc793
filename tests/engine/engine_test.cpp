/*
 * Drives a whole engine with touches, wheel turns, the back key and time, then checks what came of
 * them. Results are read from names and counts that callbacks leave behind and from the list of
 * things drawn. gtest builds a fresh fixture for every test, so stage, timeline and events start
 * anew.
 */
#include <gmock/gmock.h>

#include "engine/scroll_view.h"
#include "support/test_machine.h"

namespace engine {
namespace {

using headless::tap;
using headless::wait;
using testing::ElementsAre;
using testing::IsEmpty;

struct EngineTest : testing::Test {
  // A full-screen box that notes the touches that begin on it.
  Handle listener(const std::string& name, bool takes) {
    // The handler outlives this call, so it copies name and takes. It notes the beginning alone,
    // so a tap, which also ends, leaves one entry.
    return stage.addBox(kScreenSize, kScreenCentre, kWhite).onTouch([=, this](const Touch& touch) {
      if (touch.phase == Phase::began) events.push_back(name);
      return takes;
    });
  }
  Callback note(const std::string& name) {
    return [=, this] { events.push_back(name); };
  }
  void drag(Point from, Point to) {
    engine.touch({Phase::began, from});
    engine.touch({Phase::moved, to});
    engine.touch({Phase::ended, to});
  }

  // Declared in order of need: the engine is built from the machine's platform, and the two
  // references point into the engine.
  support::TestMachine machine;
  Engine engine{machine.platform()};
  Stage& stage = engine.stage;
  Timeline& timeline = engine.timeline;
  std::vector<std::string> events;
};

TEST_F(EngineTest, TouchGoesDownThroughVisibleListenersUntilTaken) {
  listener("hidden by the taker", true);
  listener("taker", true);
  listener("passer", false);
  listener("transparent", true).setAlpha(0);
  stage.addFullScreenPicture("deaf.jpg");
  tap(engine, {1024, 640});
  EXPECT_THAT(events, ElementsAre("passer", "taker"));
}

TEST_F(EngineTest, ListenerMayRemoveAnythingAndItsAdditionsWaitForTheNextTouch) {
  listener("bottom", false);
  const Handle victim = listener("victim", false);
  const Handle self = stage.addBox(kScreenSize, kScreenCentre, kWhite);
  // A name of 40 characters exceeds the in-place buffer of the usual std::string, so it lives on
  // the heap. Reading it after self.remove() holds the engine to keeping a running handler alive
  // until it returns.
  self.onTouch([&, name = std::string(40, 'x')](const Touch&) {
    self.remove();
    self.remove();
    victim.remove();
    listener(name, true).toBack();
    return false;
  });
  tap(engine, {5, 5});
  EXPECT_THAT(events, ElementsAre("bottom"));
  EXPECT_FALSE(self);
}

TEST_F(EngineTest, TapNeedsAStillFingerOnAnObjectThatWasThereAtBothEnds) {
  const Handle button = stage.addBox({200, 200}, {100, 100}, kWhite);
  int taps = 0;
  button.onTap([&](Point) { return ++taps; });

  // A shift of 3 each way is still a tap. The next drag ends at x 90, on a button that spans 0 to
  // 200, so its 40 units of travel spoil it.
  drag({50, 50}, {53, 53});
  EXPECT_EQ(taps, 1);
  drag({50, 50}, {90, 50});
  button.setVisible(false);
  engine.touch({Phase::began, {50, 50}});
  button.setVisible(true);
  engine.touch({Phase::ended, {50, 50}});
  EXPECT_EQ(taps, 1);
}

TEST_F(EngineTest, WhatFallsDueInOneFrameRunsInOrderOfDueTime) {
  const Handle box = stage.addBox({1, 1}, {}, kWhite);
  const Handle doomed = stage.addBox({1, 1}, {}, kWhite);
  timeline.after(1001, note("timer"));
  timeline.tween(box, {.time = 1000, .x = 7, .onComplete = note("tween")});
  timeline.tween(doomed, {.time = 1000, .x = 7, .onComplete = note("removed")});
  const Task cancelled = timeline.after(900, note("cancelled"));
  // At 10 this stops the callbacks due at 900 and 1000. The chained timer counts from 10 and falls
  // due at 20; counted from the end of the frame it would come at 5010 and be missed.
  timeline.after(10, [&] {
    cancelled.cancel();
    doomed.remove();
    timeline.after(10, note("chained"));
  });
  engine.advance(5000);
  EXPECT_THAT(events, ElementsAre("chained", "tween", "timer"));
  EXPECT_EQ(box.position().x, 7);
  EXPECT_EQ(timeline.quietTime(), std::nullopt);
}

TEST_F(EngineTest, DelayedTweenCostsNoFramesUntilItStartsAndRepeats) {
  const Handle box = stage.addBox({1, 1}, {}, kWhite);
  timeline.tween(box, {.time = 100, .delay = 500, .x = 100, .iterations = 2});
  EXPECT_EQ(timeline.quietTime(), 500);
  // The delay is spent once: 500 of waiting, 100 for the first run and 25 of the second give x =
  // 25.
  wait(engine, 625);
  EXPECT_NEAR(box.position().x, 25, 0.01);
  EXPECT_EQ(timeline.quietTime(), 0);
}

// Neither frame.png nor the half-transparent fading.jpg hides view.jpg, though both fill the
// screen. outside.png spans -25 to -15 across, left of the screen.
TEST_F(EngineTest, NothingUnderAnOpaqueFullScreenPictureIsDrawn) {
  stage.addFullScreenPicture("buried.jpg");
  stage.addFullScreenPicture("view.jpg");
  stage.addFullScreenPicture("frame.png");
  stage.addFullScreenPicture("fading.jpg").setAlpha(0.5);
  stage.addPicture("outside.png", {10, 10}, {-20, 0});
  EXPECT_THAT(support::picturesOn(engine), ElementsAre("view.jpg", "frame.png", "fading.jpg"));
}

TEST_F(EngineTest, AlertsQueueAndKeepInputFromTheGame) {
  listener("game", true);
  const auto answered = [&](int button) { events.push_back(std::to_string(button)); };
  engine.alerts.show({"First", "", {"No", "Yes"}, answered});
  engine.alerts.show({"Second", "", {"OK"}, answered});
  tap(engine, {5, 5});
  EXPECT_FALSE(engine.alerts.answer(3));
  EXPECT_THAT(events, IsEmpty());

  // The last item drawn lies on the last button, so this answers 2, counting from 1. The back key
  // answers 0.
  tap(engine, engine.frame().back().centre);
  EXPECT_EQ(engine.alerts.front()->title, "Second");
  engine.backKey();
  tap(engine, {5, 5});
  EXPECT_THAT(events, ElementsAre("2", "0", "game"));
}

TEST_F(EngineTest, ScrollViewFollowsDragAndWheelWithinItsContentAndClipsTaps) {
  ScrollView view(engine, {0, 100, 200, 300});
  view.setContentHeight(500);
  int taps = 0;
  stage.addPicture("row.png", {200, 100}, {100, 250}).moveInto(view.content()).onTap([&](Point) {
    return ++taps;
  });
  tap(engine, {100, 350});
  EXPECT_EQ(taps, 0);

  drag({100, 250}, {100, 50});
  EXPECT_EQ(headless::look(engine).pictures.at(0).centre.y, 150);
  tap(engine, {100, 150});
  EXPECT_EQ(taps, 1);
  // With 200 of 500 units in sight, 300 are left to scroll. The big turn stops there, at 350 - 300
  // = 50, and one notch back adds 60.
  engine.wheel({100, 200}, -50);
  engine.wheel({100, 200}, 1);
  EXPECT_EQ(headless::look(engine).pictures.at(0).centre.y, 110);
}

TEST_F(EngineTest, MaskIsCutIntoPiecesOfEvenCoverage) {
  using Piece = Mask::Piece;
  // Rows alike are one piece; a stretch of one level in a row is one piece; black is none.
  const Mask mask(4, 4,
                  {0, 255, 255, 128,    //
                   0, 255, 255, 128,    //
                   255, 255, 255, 255,  //
                   0, 0, 0, 0});
  EXPECT_THAT(mask.pieces(),
              ElementsAre(Piece{{0.25, 0, 0.75, 0.5}, 1}, Piece{{0.75, 0, 1, 0.5}, 0.5},
                          Piece{{0, 0.5, 1, 0.75}, 1}));
  const Rect area{100, 100, 500, 500};
  EXPECT_EQ(Mask::placed(mask.pieces()[1], area), (Rect{400, 100, 500, 300}));
  // The light part ends at 100 + 0.75 * 400 = 400, so y 399 is just inside it. The last point is
  // level with a light row but left of the area.
  const struct {
    Point at;
    bool through;
  } cases[] = {{{150, 150}, false}, {{250, 150}, true}, {{450, 150}, true},
               {{150, 450}, false}, {{150, 399}, true}, {{50, 350}, false}};
  for (const auto& [at, through] : cases) {
    EXPECT_EQ(mask.letsThrough(area, at), through) << at.x << ", " << at.y;
  }
}

TEST_F(EngineTest, MaskedScrollViewShowsAndTakesTouchesOnlyWhereItsMaskIsLight) {
  // Whole over its upper half, half over the next quarter, nothing below.
  machine.graphics.masks.emplace("mask.png", Mask(1, 4, {255, 255, 128, 0}));
  machine.graphics.missing.insert("missing.png");
  ScrollView view(engine, {0, 100, 200, 300}, ScrollView::Bar::hidden);
  EXPECT_FALSE(view.setMask("missing.png"));
  ASSERT_TRUE(view.setMask("mask.png"));
  view.setContentHeight(600);
  int taps = 0;
  stage.addPicture("row.png", {200, 200}, {100, 100}).moveInto(view.content()).onTap([&](Point) {
    return ++taps;
  });

  std::vector<std::pair<Rect, float>> pieces;
  // Each mask row covers 50 units: 100 to 200 whole, 200 to 250 half. The picture is drawn once
  // for each piece, with that piece's clip and alpha.
  for (const DrawItem& item : engine.frame()) pieces.emplace_back(item.clip, item.color.alpha);
  EXPECT_THAT(pieces, ElementsAre(std::pair{Rect{0, 100, 200, 200}, 1.0F},
                                  std::pair{Rect{0, 200, 200, 250}, 0.5F}));
  EXPECT_THAT(support::picturesOn(engine), ElementsAre("row.png"));

  // Where it is dark a touch reaches neither the row nor the view: no tap, drag or wheel.
  tap(engine, {100, 280});
  drag({100, 280}, {100, 120});
  engine.wheel({100, 280}, -1);
  EXPECT_EQ(headless::look(engine).pictures.at(0).centre.y, 200);
  EXPECT_EQ(taps, 0);

  // Where it is half light they do.
  tap(engine, {100, 240});
  EXPECT_EQ(taps, 1);
  drag({100, 180}, {100, 130});
  engine.wheel({100, 180}, -1);
  EXPECT_EQ(headless::look(engine).pictures.at(0).centre.y, 90);
}

}  // namespace
}  // namespace engine
