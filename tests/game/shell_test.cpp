/*
 * Plays short stretches of the game by tapping screen points, from the start screens to the
 * tutorial's end, and checks what is then shown, played, saved or foreseen. Most tests begin with
 * standingIn, which puts the tutorial behind them; changes to that state must come before the game
 * is built, because it goes in as a save file. tapAndWait lets a slide or panel finish, while a
 * plain tap looks at once or acts during the movement. sounds() empties its list, so a check
 * covers everything played since the one before.
 */
#include "engine/files.h"
#include "game/running_game.h"

namespace halden {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRain = 1;
constexpr int kMusic = 3;
constexpr const char* kDrop = "gfx_particles/rain.png";

TEST(StartScreens, LeadFromSplashThroughTitleAndIntroWithoutSaving) {
  RunningGame game;
  // A tap doesn't shorten the splash: it is still up at 3990 ms, and the title takes its place at
  // 4000.
  game.tap(spot::centre);
  game.wait(3990);
  EXPECT_TRUE(game.shows("core/splash.jpg"));
  EXPECT_TRUE(game.machine.audio.channels[kMusic].loop);
  game.wait(10);
  EXPECT_TRUE(game.shows("core/splash2.jpg"));
  EXPECT_TRUE(game.reads("Torquill: Halden Rig"));
  EXPECT_THAT(game.sounds(), ElementsAre("audio/music_transitions.mp3", "audio/siren.mp3"));

  for (const int words : {559, 560, 561, 562, 563}) {
    // Were the second tap of a round to count, the first round would end on text 560 instead of
    // 559.
    game.tap(spot::centre);
    game.tapAndWait(spot::centre);  // swallowed by the slide that fades
    EXPECT_TRUE(game.reads(words));
  }
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.shows("core/prologueback.jpg"));
  game.tap(spot::centre);
  EXPECT_TRUE(game.shows("1.jpg"));
  EXPECT_EQ(game.machine.audio.channels[kMusic].file, "");
  EXPECT_FALSE(game.machine.log.contains("Performing Save"));
}

TEST(StartScreens, PrivacyPagesOpenOnlyFromTheTitleAndKeepTheirPage) {
  constexpr Point kPrivacy{85, 32};
  constexpr Point kClose{904, 590};
  RunningGame game;
  game.tap(kPrivacy);
  EXPECT_FALSE(game.reads(1178));
  game.wait(4000);
  game.tap(kPrivacy);
  EXPECT_TRUE(game.reads(1178));
  game.tap({500, 590});
  game.tapAndWait({700, 560});
  EXPECT_TRUE(game.reads(1180));
  EXPECT_FALSE(game.reads(1178));
  // The pages are closed on 1180 and opened again, and 1180 is what must come back, not the first
  // page, 1178.
  game.tapAndWait(kClose);
  EXPECT_FALSE(game.reads(1180));
  game.tap(kPrivacy);
  EXPECT_TRUE(game.reads(1180));
  game.tap(kClose);

  game.passStartScreens();
  game.tap(kPrivacy);
  EXPECT_EQ(game.flags().tutorStep, 1);
}

TEST(Shell, DamagedSaveStillLeadsToAView) {
  RunningGame game;
  // The constructor has already launched without a save, so the damaged one is met only by the
  // relaunch. The game must then open on the first view with the hand in the inventory.
  engine::writeFileAtomically(game.machine.documents.path() / "tqltruckgame.txt", ",a,b,c,999");
  game.relaunch();
  game.passStartScreens();
  EXPECT_TRUE(game.shows("1.jpg"));
  EXPECT_TRUE(game.shows("inventory/hand.png"));
}

// Keeps the order of the list, because the tests below compare it as well as the names.
std::vector<std::string> foreseenBy(const RunningGame& game) {
  std::vector<std::string> files;
  for (const engine::Foreseen& picture : game.machine.graphics.foreseen) {
    files.push_back(picture.file);
  }
  return files;
}

// The rows' views come before the buttons', and the screens that open anywhere after them all.
TEST(Shell, ForeseesWhereTheTapsOfTheViewLead) {
  RunningGame game(standingIn(83));
  EXPECT_THAT(foreseenBy(game), ElementsAre("84.jpg", "85.jpg", "24.jpg", "81.jpg", "158.jpg",
                                            "checklist/checklist.png", "inventory/background.jpg"));
  // Index 5 is the checklist, right after the five views at 0 to 4.
  EXPECT_EQ(game.machine.graphics.foreseen[5].size, (Size{1024, 760}));

  // The move to view 85 replaces the list instead of adding to it: 84.jpg is gone, and 83.jpg, the
  // view just left, now comes first.
  game.tap({600, 340});
  ASSERT_EQ(game.state().view, 85);
  EXPECT_THAT(foreseenBy(game), ElementsAre("83.jpg", "158.jpg", "checklist/checklist.png",
                                            "inventory/background.jpg"));
}

// The lights' show comes first where a tap turns them on, over the lit front of the truck; the
// camera's frame once the camera is in the kit; and while driving, the view that the drive left.
TEST(Shell, ForeseesTheShowsThatOneTapBrings) {
  GameState atTheSignalUnit = standingIn(145, {Item::camera});
  atTheSignalUnit.items[Item::camera].found = true;
  // The lights' show is foreseen only with the fuses solved as well: further down, fusesSolved
  // alone is taken back, and the show no longer leads the list.
  for (bool Flags::*fitted :
       {&Flags::securedSignalsUnit, &Flags::fusesSolved, &Flags::securedLightbar}) {
    atTheSignalUnit.flags.*fitted = true;
  }
  RunningGame game(atTheSignalUnit);
  const std::vector<std::string> foreseen = foreseenBy(game);
  ASSERT_GE(foreseen.size(), 3U);
  EXPECT_EQ(foreseen[0], "lights/trucklights.png");
  EXPECT_EQ(game.machine.graphics.foreseen[0].size, (Size{1500, 1500}));
  EXPECT_EQ(foreseen[1], "15.jpg");
  EXPECT_TRUE(game.machine.graphics.foreseen[1].isFirst);
  EXPECT_FALSE(game.machine.graphics.foreseen.back().isFirst);
  EXPECT_EQ(foreseen.back(), "camera/picturetemplate.png");

  atTheSignalUnit.flags.fusesSolved = false;
  EXPECT_NE(foreseenBy(RunningGame(atTheSignalUnit))[0], "lights/trucklights.png");

  RunningGame driving(standingIn(views::preRace));
  driving.tap(spot::centre);
  ASSERT_TRUE(driving.state().state.flagMiniGameBeingDisplayedFront);
  EXPECT_THAT(foreseenBy(driving), ElementsAre("12.jpg"));
}

// The title's Start brings the intro and then the first view with the checklist over it, and
// the last drive ends in the carousel, with its pop-up in front.
TEST(Shell, ForeseesWhatTheTitleAndTheLastDriveLeadTo) {
  RunningGame game;
  game.wait(4000);
  ASSERT_TRUE(game.shows("core/splash2.jpg"));
  const std::vector<std::string> afterTitle = foreseenBy(game);
  // Only the first three names are fixed, so what follows them may change. The size is asserted
  // first because the iterator range below needs three elements.
  ASSERT_GE(afterTitle.size(), 3U);
  EXPECT_THAT(std::vector(afterTitle.begin(), afterTitle.begin() + 3),
              ElementsAre("core/prologueback.jpg", "checklist/checklist.png", "1.jpg"));

  GameState lastDrive = standingIn(views::preRace);
  lastDrive.flags.gameOver = true;
  RunningGame driving(lastDrive);
  driving.tap(spot::centre);
  ASSERT_TRUE(driving.state().state.flagMiniGameBeingDisplayedFront);
  const std::vector<engine::Foreseen>& atTheEnd = driving.machine.graphics.foreseen;
  ASSERT_EQ(atTheEnd.size(), 2U);
  // These two are known by their order and size, not by their file names.
  EXPECT_EQ(atTheEnd[0].size, (Size{1424, 1040}));
  EXPECT_EQ(atTheEnd[1].size, (Size{958, 484}));
}

TEST(Router, FirstLayerThatHoldsTheTapTakesIt) {
  // A point tapped in view 16, and what must hold afterwards: the view in the save file and which
  // panel is open. The panels default to closed, so a plain move needs only two values.
  struct Case {
    Point at;
    ViewId view;
    bool inventory = false;
    bool checklist = false;
  };
  // Several points lie just to either side of an edge. At x 950, y 519 still hits the arrow to
  // view 23, while y 520 opens the inventory and leaves the view at 16.
  const Case cases[] = {
      {{60, 539}, 26},                                  // the arrow before the mute button
      {{950, 519}, 23}, {{950, 520}, 16, true},         // the inventory before the arrow
      {{823, 560}, 16}, {{456, 600}, 16, false, true},  // the checklist's tab
      {{457, 600}, 16}, {{675, 605}, 16, false, true},  // and its rim
      {{640, 300}, 41}, {{640.5, 300}, 168},            // edges belong to a row
      {spot::map, 158},
  };
  for (const auto& [at, view, inventory, checklist] : cases) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    // Each point gets a new game, since an open panel or another view would change what the next
    // tap meets.
    RunningGame game(standingIn(16));
    game.tapAndWait(at);
    EXPECT_EQ(game.saved().view, view);
    EXPECT_EQ(game.state().state.flagShowingInventory, inventory);
    EXPECT_EQ(static_cast<bool>(game.reads("Checklist")), checklist);
    // Would fail if a tap had reached the mute button, as the one at 60, 539 could.
    EXPECT_TRUE(game.state().state.flagPlayNoises);
  }
}

TEST(Router, TapOnNothingIsRefusedWithoutAMessage) {
  RunningGame game(standingIn(23));
  // Text 691 is up after this tap and gone after the next, and the two together make a single
  // error sound.
  game.tap({500, 530});
  EXPECT_TRUE(game.reads(691));
  game.tap(spot::centre);
  EXPECT_FALSE(game.reads(691));
  EXPECT_THAT(game.sounds(), ElementsAre("core/error.mp3"));
}

TEST(Map, LeadsOnOrBackAndForgetsTheWayBackAtARelaunch) {
  RunningGame game(standingIn(35));
  game.tap(spot::map);
  EXPECT_TRUE(game.reads(120));
  EXPECT_FALSE(game.shows("core/audio_true.png"));
  game.tap(spot::mute);  // the exit lies there now
  EXPECT_TRUE(game.shows("35.jpg"));
  game.tap(spot::map);
  game.tap(spot::checklist);  // hidden, so the map gets the tap
  EXPECT_TRUE(game.shows("2.jpg"));

  // The map itself is saved as the view, but the way back isn't: opened from view 2, it leads to
  // view 1 after the relaunch.
  game.tap(spot::map);
  game.relaunch();
  game.passStartScreens();
  game.tap(spot::mute);
  EXPECT_TRUE(game.shows("1.jpg"));
}

TEST(Sound, SwitchSilencesTapsAndRainAndIsSaved) {
  RunningGame game(standingIn(2));
  // A reference, so each check below reads the channel's volume as it stands at that moment.
  const float& rain = game.machine.audio.channels[kRain].volume;
  EXPECT_EQ(rain, 1);
  game.tap(spot::mute);
  game.tap({470, 400});
  game.tap({959, 340});
  EXPECT_EQ(rain, 0);
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_FALSE(game.saved().state.flagPlayNoises);
  game.tap(spot::mute);
  // The two taps made in silence have led to another view, so the rain returns at 0.2 and not at
  // the 1 it had before.
  EXPECT_FLOAT_EQ(rain, 0.2);
  EXPECT_THAT(game.sounds(), ElementsAre("core/audioon.mp3")) << "the loop is not started again";
}

TEST(Weather, RainRunsOnBetweenRainViewsAndStopsIndoors) {
  RunningGame game(standingIn(33));
  game.wait(500);
  const auto drop = game.placeOf(kDrop);
  // Needed before the comparison, because two empty places would be equal as well.
  ASSERT_TRUE(drop);
  game.tap(spot::back);
  // No wait comes before this look, since drops move with time. The same place shows that the rain
  // wasn't started afresh.
  EXPECT_EQ(game.placeOf(kDrop), drop);
  game.tapAndWait({470, 400});
  EXPECT_FALSE(game.shows(kDrop));
  EXPECT_FALSE(game.flags().isRaining);
}

TEST(Weather, PatchOfRainStaysUnderAnItemPickedUpOnTheWayIn) {
  RunningGame game(standingIn(103));
  // One tap both enters view 19 and picks up the hose. The close-up hides the view's rain until
  // the next tap puts it away.
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.shows("inventory/hose_zoom.jpg"));
  EXPECT_FALSE(game.shows(kDrop));
  game.tap(spot::centre);
  EXPECT_TRUE(game.shows("19.jpg"));
  EXPECT_TRUE(game.shows(kDrop));
}

TEST(Shell, NothingPilesUpOnRepeatedRounds) {
  RunningGame game(standingIn(15));
  const auto round = [&] {
    // Rain, a patch of rain, the cat's bubble, the hints and the inventory.
    for (const Point at :
         {spot::back, Point{470, 400}, Point{959, 340}, Point{959, 340}, spot::checklist,
          Point{512, 300}, spot::hintBack, spot::checklist, spot::inventory, spot::inventoryBack,
          Point{959, 340}, Point{959, 340}}) {
      game.tapAndWait(at);
    }
    // The counts can be compared only if the round ends in the view where it began.
    EXPECT_EQ(game.state().view, 15);
    return std::pair(game.engine->stage.objectCount(), game.engine->timeline.activityCount());
  };
  // The first round sets the measure, so things that are made once and kept do no harm. One object
  // left behind per round would put the third count two above the first.
  const auto first = round();
  round();
  EXPECT_EQ(round(), first);
}

TEST(Shell, RestartAsksFirstAndKeepsSoundAndTheDrive) {
  GameState start = standingIn(2, {Item::hose});
  start.flags.miniGameCredits = 2;
  start.state.flagPlayNoises = false;
  RunningGame game(start);
  // Button 2 and a dismissed alert must both leave the game as it was. The tap on a thumbnail
  // afterwards shows that the alert no longer holds the touches.
  for (const int refusal : {2, engine::Alert::kDismissed}) {
    game.openInventory();
    game.tap(spot::restartGame);
    EXPECT_EQ(game.alert(), "Permanently erase game progress?");
    game.answer(refusal);
    game.tap({410, 360});
    EXPECT_TRUE(game.state().state.flagShowingInventory_Item) << "taps have come back";
    // Puts the item's close-up away, so that the next openInventory starts from the view.
    game.tapAndWait(spot::centre);
  }
  game.openInventory();
  game.tap(spot::restartGame);
  game.answer(1);
  EXPECT_TRUE(game.shows("core/splash.jpg"));
  // Read from the file before the start screens are passed, so the erased progress must already be
  // on disk.
  EXPECT_FALSE(game.saved().items[Item::hose].found);

  game.passStartScreens();
  EXPECT_TRUE(game.shows("1.jpg"));
  // The sound was off and two drives were in hand before the restart; the crossed-out sound button
  // and the game's thumbnail show that both were kept.
  EXPECT_TRUE(game.shows("core/audio_false.png"));
  game.openInventory();
  EXPECT_TRUE(game.shows("inventory/game.png"));
}

TEST(Tutorial, NotesLeadToTheFirstHintAndOnlyThenToTheShed) {
  constexpr Point kShed{450, 400};
  RunningGame game{GameState{}};
  // Each number is the note that the tap must bring: 202 answers a tap on the map, the others one
  // on the shed. 204 stands twice because it comes again until the checklist is opened.
  for (const int note : {201, 202, 203, 539, 204, 204}) {
    game.tapAndWait(note == 202 ? spot::map : kShed);
    EXPECT_TRUE(game.reads(note));
    EXPECT_EQ(static_cast<bool>(game.reads(540)), note == 539);
    EXPECT_THAT(game.sounds(), ElementsAre("notes/noteAlert.mp3"));
  }
  game.tapAndWait(spot::checklist);
  EXPECT_TRUE(game.reads(205));
  game.tapAndWait({512, 330});
  EXPECT_TRUE(game.reads(206));
  game.tapAndWait(spot::hintBack);
  game.tapAndWait({512, 330});
  EXPECT_FALSE(game.reads(206));
  // The list reaches back to the loop's last check, so notes 205 and 206 must have come without
  // the alert sound too.
  EXPECT_THAT(game.sounds(), ElementsAre("core/click_x.mp3")) << "no note under the hints";
  game.tapAndWait(spot::hintBack);
  game.tapAndWait(spot::checklist);
  EXPECT_TRUE(game.reads(207));
  game.tap(kShed);
  EXPECT_TRUE(game.shows("5.jpg"));
}

TEST(Tutorial, SprayHoldsTapsAndEndsOnThePaintedTruck) {
  GameState start = standingIn(14);
  // Replaces all the flags, so truckPainted, which standingIn had set, is false again and the
  // truck can still be painted.
  start.flags = {.tutorStep = tutor::hintSeen};
  RunningGame game(start);
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.reads(215));
  EXPECT_TRUE(game.reads(217));
  game.takeInHand(Item::paintgun);
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.shows("painting/spray.png"));
  // The spray is still running 1100 ms after it began. This tap must be ignored, not kept for
  // later, so the view stays 14 until the painting itself leads to 18.
  game.tap({60, 480});
  EXPECT_EQ(game.state().view, 14);
  game.wait(3000);
  EXPECT_TRUE(game.shows("18.jpg"));
  EXPECT_TRUE(game.shows("core/map.png"));
  EXPECT_FALSE(game.shows("painting/spray.png"));
  EXPECT_TRUE(game.reads(219));
  EXPECT_THAT(game.announced(), ElementsAre(2));
}

}  // namespace
}  // namespace halden
