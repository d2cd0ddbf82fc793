/*
 * Checks when an unlocked achievement counts, what the player sees of it, and which answers make a
 * login. GameCenter runs on LocalGameNetwork and a simulated machine, and the results are read
 * from the texts on the stage. Achievements are kept by the machine, so sessions that share one
 * share them.
 */
#include "gamecenter/gamecenter.h"

#include <gmock/gmock.h>

#include "gamecenter/local_game_network.h"
#include "support/test_machine.h"

namespace gamecenter {
namespace {

using testing::Contains;
using testing::IsEmpty;

const Achievement kCat{{"grp.hrCat", "googleCat"}, "Cat", "Save it."};
const Achievement kHorn{{"grp.hrHorn", "googleHorn"}, "Horn", "Sound it."};

// The members are built from top to bottom and destroyed in reverse, so the engine is there as
// long as the network and the center that use it. The 20 ms give a login at the start time to
// finish.
struct Session {
  Session(support::TestMachine& machine, std::string_view market) : engine(machine.platform()) {
    center.initGameCenter(market);
    headless::wait(engine, 20);
  }
  std::vector<std::string> textsAfter(engine::Milliseconds time) {
    headless::wait(engine, time);
    return headless::look(engine).texts;
  }

  engine::Engine engine;
  LocalGameNetwork network{engine, {kCat, kHorn}};
  GameCenter center{network, engine.platform.log};
};

TEST(GameCenter, AnUnlockCountsOnlyWhileLoggedInAndIsAnnouncedOnce) {
  support::TestMachine machine;
  Session session(machine, "amazon");
  session.center.unlockAchievement(kCat.ids);
  EXPECT_TRUE(machine.log.contains("GC:     Google ID googleCat"));
  // Logging in doesn't make up for the unlock before it: no "Cat" appears.
  session.center.requestLoginUserInitiated();
  EXPECT_THAT(session.textsAfter(500), IsEmpty());

  session.center.unlockAchievement(kCat.ids);
  EXPECT_THAT(session.textsAfter(500), Contains("Cat"));
  EXPECT_THAT(session.textsAfter(3000), IsEmpty());
  session.center.unlockAchievement(kCat.ids);
  session.center.requestLogout();
  session.center.unlockAchievement(kHorn.ids);
  // One look covers two silences: the cat's second unlock and the horn's after the logout.
  EXPECT_THAT(session.textsAfter(500), IsEmpty());
}

TEST(GameCenter, AppleSignsInByItselfAndAchievementsOutliveTheRun) {
  support::TestMachine machine;
  // This session ends with the statement, so the "1 of 2" below can only come from what it left on
  // the machine.
  Session(machine, "apple").center.unlockAchievement(kHorn.ids);

  Session later(machine, "google");
  bool gameWasTouched = false;
  later.engine.stage.addFullScreenPicture("1.jpg").onTouch(
      [&](const auto&) { return gameWasTouched = true; });
  later.center.showAchievements();
  EXPECT_THAT(later.textsAfter(0), Contains("1 of 2"));
  // Lies outside the Close button, over the game's picture; the panel must keep this tap from the
  // picture as well.
  headless::tap(later.engine, {10, 10});
  headless::tap(later.engine, {284, 218});  // Close
  EXPECT_THAT(later.textsAfter(0), IsEmpty());
  EXPECT_FALSE(gameWasTouched);
}

TEST(GameCenter, AnyAnswerButAGoodLoginCountsAsLoggedOut) {
  struct AnsweringNetwork : LocalGameNetwork {
    using LocalGameNetwork::LocalGameNetwork;
    void login(bool, Listener listener) override { listener(answer); }
    LoginResult answer;
  };
  support::TestMachine machine;
  engine::Engine engine(machine.platform());
  AnsweringNetwork network(engine, {});
  GameCenter center(network, machine.log);
  center.initGameCenter("google");
  // The first answer has the right phase but is an error, the second has another phase, and the
  // third is empty. They reach the same center in turn, so none may leave it logged in.
  for (const LoginResult& answer :
       {LoginResult{.phase = "logged in", .isError = true}, {.phase = "cancelled"}, {}}) {
    network.answer = answer;
    center.requestLoginAutomated();
    EXPECT_FALSE(center.isGCConnectActive());
  }
}

}  // namespace
}  // namespace gamecenter
