/*
 * Plays the end of the game from saved states, through the same taps a player makes: the drive,
 * the carousel after it, the new game, and the view that opens the carousel directly. Each test
 * saves first and then starts, since the save is read at the start.
 */
#include <gmock/gmock.h>

#include "minigame/trucker/score_store.h"
#include "services/installation.h"

namespace halden {
namespace {

using testing::Contains;
using testing::Not;

constexpr Point kContinue{512, 350};
constexpr Point kRestartOrExit{682, 548};
constexpr int kMusicChannel = 3;

// The installation is a base, so its taps, waits and looks read as the test's own.
struct Ending : testing::Test, support::Installation {
  void driveUntilTheResults() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_THAT(pictures(), Contains("minigame/trucker/images/truck_full.png"));
    EXPECT_EQ(machine.audio.channels[kMusicChannel].file, "minigame/trucker/sounds/gameloop.mp3");
    tap({924, 400});  // no business of the repair game's
    // Seconds of game time, not real ones. The limit ends the loop if the results never come, and
    // the checks that follow then fail.
    for (int seconds = 0; seconds < 600 && !testing::Value(texts(), Contains(text(147))); ++seconds)
      wait(1000);
  }
};

TEST_F(Ending, LeadsThroughTheDriveAndTheCarouselToANewGameThatKeepsTheDrive) {
  saveAt(views::preRace, [](GameState& game) {
    game.flags.gameOver = true;
    game.flags.miniGameCredits = 2;
  });
  startAndReachTitle();
  leaveStartScreens();
  tap({512, 300});
  driveUntilTheResults();
  // A fresh store on the same platform reads what the drive has put away.
  const std::int64_t best = trucker::ScoreStore(engine().platform).record(0);
  EXPECT_THAT(texts(), Contains(testing::HasSubstr(std::to_string(best))));
  EXPECT_GT(best, 50);

  tap(kContinue);
  EXPECT_EQ(machine.audio.channels[kMusicChannel].file, "");
  EXPECT_THAT(texts(), Contains(text(107)));
  tap({40, 40});
  // The long pause covers the way back to the title, as in startAndReachTitle.
  tap(kRestartOrExit, 4500);
  leaveStartScreens();
  EXPECT_EQ(game().view, views::start);
  EXPECT_FALSE(game().flags.gameOver);

  tap({924, 580});
  const auto seen = headless::look(engine()).pictures;
  // The item's place in the inventory is not fixed, so it is found by its picture.
  const auto item = std::find_if(seen.begin(), seen.end(), [](const auto& picture) {
    return picture.file == "inventory/game.png";
  });
  ASSERT_NE(item, seen.end());
  tap(item->centre);
  driveUntilTheResults();
  tap(kContinue);
  // This drive was started from the inventory, so it returns to the view and not to the carousel.
  EXPECT_THAT(pictures(), Contains("1.jpg"));
  EXPECT_THAT(texts(), Contains(text(356)));
  // The record survived the new game, and the second drive can only have raised it.
  EXPECT_GE(trucker::ScoreStore(engine().platform).record(0), best);
}

TEST_F(Ending, TheViewUpstairsOpensTheBuiltInCarouselAndItsExitReturns) {
  saveAt(160, [](GameState& game) { game.state.flagPlayNoises = false; });
  startAndReachTitle();
  leaveStartScreens();
  // The start screens may have played something; from here on the list must stay empty, as noises
  // are off.
  machine.audio.played.clear();
  tap({512, 300});
  // The carousel covers the view while it is open.
  EXPECT_THAT(pictures(), Not(Contains("160.jpg")));
  tap({512, 305});
  tap({780, 430});
  ASSERT_TRUE(engine().alerts.front());
  EXPECT_EQ(engine().alerts.front()->title, "Coming soon!");
  engine().alerts.answer(1);
  tap({20, 20});
  tap(kRestartOrExit);
  EXPECT_THAT(pictures(), Contains("160.jpg"));
  EXPECT_THAT(machine.audio.played, testing::IsEmpty());
}

}  // namespace
}  // namespace halden
