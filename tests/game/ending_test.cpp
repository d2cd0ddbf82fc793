/*
 * Plays the late game from prepared states and checks what a number of finished tasks sets off,
 * and how the ending runs. States are taken from the walkthrough's last stops and altered before
 * the game starts; relaunches then show what was really saved.
 */
#include <algorithm>

#include "game/running_game.h"
#include "game/walkthrough_stops.h"

namespace halden {
namespace {

constexpr Point kPictures{340, 480};  // in the first end view

// With so many tasks done, and a nap still to take.
GameState beforeANap(int completed) {
  GameState game = walkthroughStops().end()[-2];
  game.view = 161;
  game.flags.hadNap = game.flags.rateAppWasShown = false;
  // Clears items listed after Item::game one by one and counts again each time, so it stops as
  // soon as the number fits: for 39, while 40 or more still count. The check below catches a state
  // that cannot be brought to the number.
  for (const ItemInfo& info : kItems) {
    if (info.item > Item::game && countCompletedItems(game) > completed) game.items[info.item] = {};
  }
  EXPECT_EQ(countCompletedItems(game), completed);
  return game;
}

TEST(Triggers, CameraTurnsUpOnceAtFortyTasks) {
  GameState start = beforeANap(39);
  start.items[Item::camera].found = false;
  RunningGame game(start);
  EXPECT_EQ(game.alert(), "");
  game.tap(spot::centre);
  EXPECT_EQ(game.alert(), game.text(534));
  game.answer(1);
  game.tap(spot::centre);
  EXPECT_EQ(game.alert(), "");
  EXPECT_TRUE(game.saved().items[Item::camera].isListed());
}

TEST(Triggers, CameraIsSavedWithTheTapThatGaveIt) {
  GameState start = beforeANap(39);
  start.items[Item::camera].found = false;
  RunningGame game(start);
  const auto savesOfATap = [&](Point at) {
    // A count of lines, not an iterator, because the tap appends to the log and may move its
    // storage.
    const std::size_t before = game.machine.log.lines.size();
    game.tap(at);
    const auto& lines = game.machine.log.lines;
    return std::count(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                      "Performing Save");
  };
  // The tap that gives the camera saves twice, an ordinary one at the same spot once, as the last
  // check shows.
  EXPECT_EQ(savesOfATap(spot::centre), 2);
  game.answer(1);
  game.relaunch();
  game.passStartScreens();
  EXPECT_EQ(game.alert(), "");
  EXPECT_TRUE(game.saved().items[Item::camera].isListed());
  EXPECT_EQ(savesOfATap(spot::centre), 1);
}

TEST(Triggers, RateViewComesOnceAtSixtyFourTasksAndLeadsBack) {
  RunningGame game(beforeANap(63));
  EXPECT_TRUE(game.shows("161.jpg"));
  game.tap(spot::centre);
  EXPECT_TRUE(game.reads(517));
  // Relaunching before the view is answered must lead back to it, and a tap elsewhere must not
  // close it.
  game.relaunch();
  game.passStartScreens();
  game.tap(spot::mute);
  EXPECT_TRUE(game.shows("170.jpg"));
  game.tap({512, 560});
  EXPECT_TRUE(game.shows("161.jpg"));
  EXPECT_TRUE(game.shows("core/map.png"));
}

TEST(Triggers, RateViewShowsNoMessageOfTheTapThatLedThere) {
  GameState start = beforeANap(64);
  start.view = 135;
  start.flags.honked = false;
  RunningGame game(start);
  game.tap(spot::centre);
  EXPECT_TRUE(game.shows("170.jpg"));
  EXPECT_FALSE(game.reads(578));
}

TEST(Ending, ClimbCannotBeDisturbedAndTheCatEndsTheGame) {
  GameState start = walkthroughStops().end()[-2];
  start.view = 53;
  start.flags.miniGameCredits = 2;
  RunningGame game(start);
  game.tap({200, 450});
  // Each picture of the climb stays for 800 ms. The checklist is tapped in every one and must not
  // change the view.
  for (const ViewId view : {171, 172, 174, 175, 176}) {
    game.tap(spot::checklist);
    EXPECT_EQ(game.state().view, view);
    game.wait(800);
  }
  EXPECT_FALSE(game.flags().gameOver);
  game.tapAndWait(spot::centre);
  EXPECT_TRUE(game.shows("180.jpg"));
  EXPECT_FALSE(game.shows("core/completed.png"));
  EXPECT_EQ(game.saved().flags.miniGameCredits, 4);

  game.tapAndWait(spot::mute);
  for (const int words : {897, 898, 899}) {
    EXPECT_TRUE(game.reads(words));
    game.tapAndWait(spot::centre);
  }
  EXPECT_TRUE(game.reads("Instructions"));
  game.relaunch();
  game.passStartScreens();
  EXPECT_TRUE(game.reads("Instructions"));
  // Credits rose from 2 to 4 at the end of the game; reopening it must not add them again.
  EXPECT_EQ(game.flags().miniGameCredits, 4);
}

TEST(Ending, WonGameReopensAtTheLastPicturesAndEscapeDoesNotTrapThePlayer) {
  GameState start = walkthroughStops().back();
  start.view = 17;
  RunningGame game(start);
  // The saved view is 17, but a won game opens at the last pictures regardless.
  EXPECT_TRUE(game.shows("180.jpg"));
  game.tap(kPictures);
  game.wait(2000);
  game.engine->backKey();
  game.choose(Item::camera);
  game.wait(2000);
  EXPECT_FALSE(game.reads(154));
  game.answer(2);
  EXPECT_TRUE(game.shows("sceneimgs/endfull1.jpg"));
}

}  // namespace
}  // namespace halden
