/*
 * Plays through start-up, inventory and exit under different store and environment settings and
 * checks which services show themselves. Each case builds a fresh Installation and saves a
 * position before starting it, then taps fixed screen points and judges by the pictures, texts,
 * alerts and flags that result. What a tap hits depends on what is open, so the order of the taps
 * matters.
 */
#include <gmock/gmock.h>

#include "services/installation.h"
#include "support/package.h"

namespace halden {
namespace {

using support::Installation;
using testing::Contains;

constexpr Point kInventoryButton{924, 580};
constexpr Point kGameCenterButton{182, 550};
constexpr Point kLoginBanner{776, 93};
constexpr Point kRateButton{807, 550};
constexpr Point kCloseNews{912, 95};

bool shows(const Installation& game, std::string_view part) {
  const std::vector<std::string> pictures = game.pictures();
  return std::any_of(pictures.begin(), pictures.end(),
                     [&](const std::string& file) { return file.find(part) != std::string::npos; });
}

// As if a server had sent it in an earlier run.
void saveWithNews(Installation& game) {
  support::writeFile(game.machine.documents.path() / "n1/index.xml",
                     "<news><a><img>news.jpg</img></a></news>");
  // The tests go by file names, so an empty picture will do. The package is in the documents
  // folder before the start, so nothing has to be downloaded.
  support::writeFile(game.machine.documents.path() / "n1/news.jpg", "");
  const std::string entries =
      "NEW_SERVER_CONFIG=1:NEWSLIST_ID=n1:NEWSLIST_ID_KEY=ABCDEF:AD_FREQUENCY_INITIAL=9000:AD_"
      "FREQUENCY_ONGOING=60000";
  const std::string key = backbone::generateServerKey(
      backbone::splitServerString(entries), game.settings.server.configKey, game.machine.log);
  game.saveAt(views::forecourt, [&](GameState& saved) {
    saved.stored = {1, entries + ":NEW_SERVER_CONFIG_KEY=" + key};
  });
}

TEST(Stores, EachPlaysWithItsOwnServices) {
  const struct {
    std::string store;
    bool news, ads, banner, button, asksToExit;
  } cases[] = {
      {"apple", true, true, false, true, false},   {"google", true, true, true, true, false},
      {"amazon", true, true, true, true, false},   {"samsung", true, false, false, false, false},
      {"nook", false, false, false, false, false}, {"windows", true, true, false, false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.store);
    Installation game;
    game.settings.system.store = row.store;
    game.settings.useAds = true;
    saveWithNews(game);
    game.startAndReachTitle();
    EXPECT_EQ(shows(game, "gamebanner"), row.banner);
    ASSERT_EQ(shows(game, "news.jpg"), row.news);
    // The next taps assume that the news is gone, and the later search for news.jpg would
    // otherwise find it still on screen.
    if (row.news) game.tap(kCloseNews);
    game.leaveStartScreens();
    EXPECT_FALSE(game.game().flags.userApprovedGameCenterLogin);

    game.tap(kInventoryButton);
    EXPECT_EQ(shows(game, "gamecenter/"), row.button);
    game.wait(120'000);
    EXPECT_EQ(shows(game, "news.jpg"), row.ads);  // no network has an ad, so the house ad steps in
    game.engine().backKey();
    // The answer tells whether an alert was there to take it, so this checks both that windows
    // asks and that the other stores do not.
    EXPECT_EQ(game.engine().alerts.answer(2), row.asksToExit);
    EXPECT_EQ(game.machine.host.exitRequested, row.asksToExit);
    EXPECT_FALSE(game.engine().platform.network.isBusy());
  }
}

TEST(Stores, TheSimulatorShowsNotesForAdsAndRating) {
  Installation game;
  game.settings.system.environment = "simulator";
  game.settings.useAds = true;
  game.saveAt(views::forecourt);
  game.startAndReachTitle();
  game.leaveStartScreens();
  game.wait(60'000);
  ASSERT_TRUE(game.engine().alerts.front());
  EXPECT_EQ(game.engine().alerts.front()->title, "VUNGLE REGULAR");
  // Until this note is answered it stays at the front, ahead of the one expected next.
  game.engine().alerts.answer(1);
  game.tap(kInventoryButton);
  game.tap(kRateButton);
  ASSERT_TRUE(game.engine().alerts.front());
  EXPECT_EQ(game.engine().alerts.front()->title, "DEV NOTE");
}

TEST(GameCentre, TheBannerLogsInForGoodUntilThePlayerLogsOut) {
  Installation game;
  game.saveAt(views::forecourt);
  game.start();
  game.tap(kLoginBanner, 4500);  // the splash does not show it
  EXPECT_FALSE(game.game().flags.userApprovedGameCenterLogin);
  game.tap(kLoginBanner);
  game.leaveStartScreens();
  game.tap(kInventoryButton);

  game.startAndReachTitle();
  // The missing banner shows that the login outlived the restart.
  EXPECT_FALSE(shows(game, "gamebanner"));
  game.leaveStartScreens();
  // A choice closes the inventory, so each one has to open it again. What a button does depends on
  // the login: 2 first logs out and then logs in again, and 1, once logged in, leads to the text 0
  // of 11.
  const auto chooseInMenu = [&](int button) {
    game.tap(kInventoryButton);
    game.tap(kGameCenterButton);
    EXPECT_FALSE(game.game().state.flagShowingInventory);
    EXPECT_TRUE(game.engine().alerts.answer(button));
  };
  chooseInMenu(2);
  EXPECT_FALSE(game.game().flags.userApprovedGameCenterLogin);
  chooseInMenu(2);
  EXPECT_TRUE(game.game().flags.userApprovedGameCenterLogin);
  chooseInMenu(1);
  EXPECT_THAT(game.texts(), Contains("0 of 11"));
}

}  // namespace
}  // namespace halden
