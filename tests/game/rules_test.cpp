/*
 * Checks the rules of play by tapping one view at a time and comparing the message, the item in
 * hand and the tasks announced. Each test builds its state with the earlier work already marked as
 * done, so it starts right before the rule in question. The taps depend on one another: each
 * leaves the game where the next expects it.
 */
#include "game/running_game.h"

namespace halden {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Item;

constexpr Point kPart{640, 300};  // on the part in every view that has one

// The tap is part of the check, so calling this twice plays two steps.
testing::AssertionResult tapSays(RunningGame& game, int text, Point at = kPart) {
  game.tap(at);
  return game.reads(text);
}

// One row of the table of parts: where a part goes, the tool that fastens it, the task this
// completes and the messages on the way. The last two messages have defaults because just one row
// differs.
struct Fitting {
  ViewId view;
  Item part;
  Item tool;
  int task;
  int notFound;
  // Work that must be done before the part can be fitted, set directly in the starting state.
  std::vector<Flag> after = {};
  int placed = 580;
  int needsTool = 579;
};

TEST(Fittings, PartIsFoundPlacedAndFastenedWithItsTool) {
  const Fitting fittings[] = {
      {135, column, impactwrench, 11, 576},
      {38, brakes2, impactwrench, 14, 581},
      {169, Item::engine, impactwrench, 17, 584},
      {169, battery, cordless, 19, 766, {&Flags::securedEngine}},
      {57,
       tiresinflated,
       impactwrench,
       30,
       592,
       {&Flags::securedBrakes, &Flags::brakeFluidsAdded, &Flags::brakeBublesBled}},
      {71, headlight, cordless, 32, 604},
      {62, lightbar, cordless, 33, 605},
      {69, siren2, cordless, 39, 611},
      {179, led, cordless, 42, 622, {}, 624, 623},
      {142, cb, cordless, 46, 630},
      {145, signals, cordless, 49, 629},
      {50, plate, cordless, 61, 674},
      {65, hose, impactwrench, 67, 658},
      {168, leg2, impactwrench, 73, 670},
  };
  for (const Fitting& fitting : fittings) {
    SCOPED_TRACE(infoOf(fitting.part).key);
    GameState start = standingIn(fitting.view);
    start.flags.foundLocationCabin = true;
    for (const Flag flag : fitting.after) start.flags.*flag = true;
    RunningGame emptyHanded(start);
    EXPECT_TRUE(tapSays(emptyHanded, fitting.notFound));

    start.items[fitting.part].found = true;
    RunningGame game(start);
    EXPECT_TRUE(tapSays(game, 577));
    game.takeInHand(fitting.part);
    EXPECT_TRUE(tapSays(game, fitting.placed));
    // Placing the part puts its tool in hand at once. The hand is emptied again so that the
    // refusal without a tool can be seen, and no task may be announced until the tool is used.
    EXPECT_EQ(game.state().selectedItem, fitting.tool);
    game.takeInHand(hand);
    EXPECT_TRUE(tapSays(game, fitting.needsTool));
    EXPECT_THAT(game.announced(), IsEmpty());
    game.takeInHand(fitting.tool);
    game.tap(kPart);
    EXPECT_THAT(game.announced(), ElementsAre(fitting.task));
    EXPECT_TRUE(checklistItem(Task{fitting.task}).completedWhen(game.saved()));
  }
}

TEST(Fittings, RefusalSaysWhatIsWrongAndChangesNothing) {
  struct Case {
    ViewId view;
    Item held;
    int text;
  };
  // Some rows offer the wrong one of a pair: view 38 takes brakes2 in the table above, and brakes1
  // gets message 582 here.
  const Case cases[] = {{38, brakes1, 582}, {168, leg1, 671},   {37, nut2, 649}, {64, oxy3, 639},
                        {64, boots, 640},   {66, oswitch, 660}, {67, axe, 655},  {67, oxy1, 653},
                        {165, tire1, 598},  {51, hand, 620},    {59, hand, 651}, {44, hand, 712}};
  for (const auto& [view, held, text] : cases) {
    GameState start = standingIn(view, {held});
    start.selectedItem = held;
    RunningGame game(start);
    EXPECT_TRUE(tapSays(game, text)) << view;
    EXPECT_EQ(game.state().selectedItem, held);
    EXPECT_TRUE(game.state().items[held].isListed());
  }
}

GameState withEngineAndBattery(std::initializer_list<Item> carried) {
  GameState game = standingIn(169, carried);
  game.flags.securedEngine = game.flags.securedBattery = true;
  return game;
}

TEST(Pouring, FunnelGoesInFirstAndComesBackAfterTheBrakeFluid) {
  RunningGame game(withEngineAndBattery({funnel, fluids}));
  EXPECT_TRUE(tapSays(game, 586));
  game.takeInHand(fluids);
  EXPECT_TRUE(tapSays(game, 588));
  game.takeInHand(funnel);
  EXPECT_TRUE(tapSays(game, 587));
  EXPECT_TRUE(game.shows("overview_67.jpg"));
  // The funnel is in place, so a plain tap pours. The fluid is used up, but the funnel is carried
  // again for the oil.
  game.tap(kPart);
  EXPECT_THAT(game.announced(), ElementsAre(24));
  EXPECT_TRUE(game.state().items[funnel].isListed());
  EXPECT_FALSE(game.state().items[fluids].isListed());
  EXPECT_TRUE(tapSays(game, 601));
}

TEST(Pouring, OilLastsUntilItsSecondUse) {
  // The oil serves the engine and the ladders, in either order. The first use must leave it in the
  // kit and the second must remove it, so each use is tried with the other one open and done.
  for (const bool otherUseDone : {false, true}) {
    GameState start = withEngineAndBattery({funnel, oil});
    start.flags.brakeFluidsAdded = true;
    start.flags.laddersLubbed = otherUseDone;
    start.selectedItem = funnel;
    RunningGame engineBay(start);
    engineBay.tap(kPart);
    engineBay.tap(kPart);
    EXPECT_THAT(engineBay.announced(), ElementsAre(25));
    EXPECT_EQ(engineBay.state().items[oil].isListed(), !otherUseDone);

    start = standingIn(59, {oil});
    start.flags.engineOilAdded = otherUseDone;
    start.selectedItem = oil;
    RunningGame ladders(start);
    ladders.tap(kPart);
    EXPECT_THAT(ladders.announced(), ElementsAre(74));
    EXPECT_EQ(ladders.state().selectedItem, otherUseDone ? hand : oil);
  }
}

TEST(PickUps, OnlyTheNewestOfASetIsCarriedAndEachSpotGivesOnce) {
  constexpr Point kBottle{400, 400};
  GameState start = standingIn(163, {oxy1, oxy2, oxy3});
  RunningGame game(start);
  game.tap(kBottle);
  EXPECT_TRUE(game.shows("inventory/oxy4_zoom.jpg"));
  EXPECT_FALSE(game.state().items[oxy3].isListed());
  // The first tap gave the bottle and opened its zoom, and this one closes it. The third finds the
  // spot empty and leads on to view 133.
  game.tap(kBottle);
  EXPECT_TRUE(game.shows("overview_128.jpg"));
  game.tap(kBottle);
  EXPECT_EQ(game.state().view, 133);
  EXPECT_THAT(game.announced(), ElementsAre(51));
}

TEST(Fuses, GoInOneOrderAndComeOutAtAMistakeOrOnLeaving) {
  constexpr Point kBlue{600, 340}, kRed{500, 400}, kGreen{790, 330}, kPurple{370, 380};
  GameState start = standingIn(143);
  start.flags.foundLocationCabin = true;
  RunningGame game(start);
  // The right order is blue, red, green, purple. A right fuse gives 617 and the last one 616; a
  // wrong one gives 618 while none is in and 619 once some are. Red answers 618 again after the
  // mistake with green and after leaving, which shows that the blue fuse had come out. Blue tapped
  // twice is no mistake, and red after the end gives 614.
  const std::pair<Point, int> taps[] = {
      {kRed, 618},     {kBlue, 617},      {kGreen, 619},  {kRed, 618},  {kBlue, 617},
      {spot::back, 0}, {{440, 160}, 613}, {kRed, 618},    {kBlue, 617}, {kBlue, 0},
      {kRed, 617},     {kGreen, 617},     {kPurple, 616}, {kRed, 614}};
  for (const auto& [at, text] : taps) {
    game.tap(at);
    // Zero stands for taps that need no message of their own but must not count as a mistake.
    EXPECT_TRUE(text == 0 ? !game.reads(619) : game.reads(text));
  }
  EXPECT_THAT(game.announced(), ElementsAre(40));
}

TEST(Ordering, OnePartAtATimeAndEachOnce) {
  constexpr Point kOrder{540, 400};
  GameState start = standingIn(31);
  start.flags.partNumber1 = 9;
  start.flags.foundLocationDelivery = true;
  RunningGame game(start);
  const auto returnToTheComputer = [&] {
    for (const Point at : {spot::map, Point{700, 300}, Point{600, 350}, Point{700, 200}}) {
      game.tap(at);
    }
  };
  game.wait(500);
  EXPECT_TRUE(game.reads(322));
  game.tap(kOrder);
  EXPECT_TRUE(game.reads(320));
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.reads(323));
  for (const float x : {335, 335, 335, 466, 595, 725, 725}) game.tap({x, 270});
  // Drops the sounds made so far, so that the next check hears the doorbell alone.
  game.sounds();
  game.tapAndWait(kOrder);
  EXPECT_THAT(game.sounds(), ElementsAre("audio/doorbell.mp3"));
  EXPECT_TRUE(game.shows("overview_13.jpg"));
  EXPECT_TRUE(game.reads(326));

  returnToTheComputer();
  // The first part has arrived but was not picked up, so a second order is refused by an alert.
  // Once the goggles are taken, the same order leads to the error view instead.
  game.tap(kOrder);
  EXPECT_EQ(game.alert(), game.text(352));
  game.answer(1);
  for (const Point at : {spot::map, Point{570, 200}, Point{580, 420}, kPart, kPart}) game.tap(at);
  EXPECT_EQ(game.state().selectedItem, goggles);
  EXPECT_TRUE(tapSays(game, 572));
  returnToTheComputer();
  game.tap(kOrder);
  EXPECT_EQ(game.state().view, views::orderError);
}

TEST(Effects, TruckLightsHoldTapsForEightSecondsAndAnnounceNothing) {
  for (const bool sirens : {false, true}) {
    GameState start = standingIn(145);
    start.flags.securedSignalsUnit = start.flags.fusesSolved = start.flags.securedLightbar = true;
    start.flags.securedSirens = sirens;
    RunningGame game(start);
    game.takeInHand(hammer);
    game.sounds();
    // The tap must reach the truck and not the list, which no longer takes taps.
    game.tap({600, 120});  // where the list that is sliding out has a thumbnail
    game.wait(7990);
    // At 7990 ms the tap is still swallowed; 10 ms later the effect is over and the same tap
    // leaves the view.
    game.tap(spot::back);
    EXPECT_TRUE(game.shows("lights/trucklights.png"));
    // The bool serves as the length: one siren sound with sirens, an empty list without.
    EXPECT_EQ(game.sounds(), std::vector<std::string>(sirens, "audio/siren.mp3"));
    game.wait(10);
    EXPECT_FALSE(game.shows("overview_37.png"));
    EXPECT_EQ(static_cast<bool>(game.reads(632)), !sirens);
    EXPECT_TRUE(game.saved().flags.lightsWereTurnedatLeastOnce);
    EXPECT_THAT(game.announced(), IsEmpty());
    game.tap(spot::back);
    EXPECT_EQ(game.state().view, 2);
  }
}

TEST(Effects, CatCallsAndIsOutOfReachWhileTasksAreOpen) {
  RunningGame game(standingIn(17));
  game.tapAndWait({300, 100});
  EXPECT_EQ(game.placeOf("bubble/bubble.png"), (Point{560, 250}));
  EXPECT_TRUE(tapSays(game, 678, {200, 450}));
}

TEST(Offers, RoadsterShowsItsSlidesOnceAndThenItsStorePage) {
  Settings settings = defaultSettings();
  settings.tql_dov_AppInfo.fullAndroidAppPackageName = "example.roadster";
  RunningGame game(standingIn(159), settings);
  game.tapAndWait({100, 100});
  for (const int words : {554, 555, 556, 557, 558}) {
    EXPECT_TRUE(game.reads(words));
    game.tapAndWait(spot::back);
  }
  EXPECT_EQ(game.alert(), game.text(535));
  game.answer(2);
  // The slides have been seen, so this tap goes straight to the question, and answer 1 opens the
  // store page.
  game.tap({100, 100});
  game.answer(1);
  EXPECT_THAT(game.machine.host.opened, ElementsAre(testing::EndsWith("=example.roadster")));
}

}  // namespace
}  // namespace halden
