/*
 * Runs Advertising against a scripted ad SDK and a simulated clock, so that loads, shows, reports
 * and delays can be checked without a network. Rig fills in a configuration, which a test may
 * change before start() hands it to the ad engine. From then on the test marks ads as loaded, asks
 * for an ad, and plays the network's part by sending events to the listener the SDK kept from
 * init. The results are read from the SDK's lists of loads and shows, from the Rig's reports and
 * outcomes, and from the log.
 */
#include "ads/advertising.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "support/test_machine.h"

namespace ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each request as "network kind place", and has loaded what the test says it has.
struct ScriptedSdk : Sdk {
  static std::string describe(std::string_view network, const AdRequest& ad) {
    return fmt::format("{} {} {}", network, ad.kind, ad.place);
  }
  bool init(std::string_view network, const Fields&, Listener listener) override {
    // The listener is kept even when init goes on to return false, so an entry in this map means
    // that a start was tried, not that it succeeded.
    listeners[std::string(network)] = std::move(listener);
    return network != broken;
  }
  void load(std::string_view network, const AdRequest& ad) override {
    loads.push_back(describe(network, ad));
  }
  bool isLoaded(std::string_view network, const AdRequest& ad) override {
    return loaded.contains(describe(network, ad));
  }
  void show(std::string_view network, const AdRequest& ad, const Fields&) override {
    shows.push_back(describe(network, ad));
  }

  std::map<std::string, Listener> listeners;
  std::string broken;
  std::set<std::string> loaded;
  std::vector<std::string> loads;
  std::vector<std::string> shows;
};

// The callbacks set up here capture this, so a Rig must stay where it was built. Its members are
// built in the order they are declared: the engine needs the machine's platform, and ads needs the
// engine, the SDK and the log.
struct Rig {
  explicit Rig(const std::string& priorities) {
    engine.platform.now = [this] {
      // The timeline runs in milliseconds and this clock in whole seconds. The added half keeps a
      // sum of steps that ends just short from losing a second: 44999.7 gives 1045, where plain
      // truncation would give 1044.
      return 1000 + static_cast<std::int64_t>((engine.timeline.now() + 0.5) / 1000);
    };
    const NetworkIds ids{"app",  "signature",  "key",  "place",     "rewardPlace",
                         "unit", "rewardUnit", "zone", "rewardZone"};
    // Each known network gets a full set of ids, so a test that wants one unconfigured has to
    // overwrite its account before start().
    for (const Profile& profile : networkProfiles()) configs.accounts.emplace(profile.key, ids);
    configs.initialDelay = 45'000;
    configs.market = "google";
    configs.networkPriorityString = priorities;
    configs.FUNC_CALLHOME_SAW_AD = [this](auto provider, auto type) {
      reports.push_back(fmt::format("saw {} {}", provider, type));
    };
    configs.FUNC_CALLHOME_FAILED_AD = [this](auto provider, auto type) {
      reports.push_back(fmt::format("failed {} {}", provider, type));
    };
    configs.isNewsReadyAndAvailble = [this] { return hasNews; };
  }

  void start() {
    ads.configAdEngine(configs);
    ads.startAdEngine();
  }
  void waitSeconds(int seconds) { headless::wait(engine, seconds * 1000); }
  // at() throws for a network that was not started, so an event sent to nobody fails the test
  // instead of passing unnoticed.
  void send(const std::string& network, const Fields& event) { sdk.listeners.at(network)(event); }
  // Vungle hears of its ads by event; the others are asked.
  void makeReady(const std::string& request) {
    sdk.loaded.insert(request);
    if (!request.starts_with("vungle")) return;
    // The placement is whatever follows the last space: "vungle rewardedVideo rewardPlace"
    // announces rewardPlace. The event needs a listener, so start() has to come before this.
    send("vungle", {{"type", "adAvailable"},
                    {"isAdPlayable", "true"},
                    {"placementID", request.substr(request.rfind(' ') + 1)}});
  }
  void askForReward() {
    ads.displayIncentiveIfCached("hint", [this](bool completed, const std::string& id) {
      outcomes.push_back(fmt::format("{} {}", id, completed));
    });
  }

  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  ScriptedSdk sdk;
  Advertising ads{engine, sdk, machine.log};
  AdsConfigs configs;
  bool hasNews = false;
  std::vector<std::string> reports;
  std::vector<std::string> outcomes;
};

const Fields kDisplayed{{"phase", "displayed"}};
const Fields kFailed{{"phase", "failed"}};

TEST(Adapters, EachLoadsShowsAndReportsARegularAd) {
  const struct {
    std::string key;
    // The places that must be loaded by starting alone. UnityAds expects no load, yet still shows
    // at a place.
    std::vector<std::string> loadsAt;
    std::string showsAt;
    Fields shown, failed;
    // A row that leaves out failedAs reuses shownAs; the AdMob and UnityAds rows need it because
    // their failures are reported under another name.
    std::string shownAs, failedAs = shownAs;
  } cases[] = {
      {"adbuddiz", {""}, "", {{"value", "didShowAd"}}, {{"value", "didFailToShowAd"}}, "AdBuddiz"},
      {"adcolony", {""}, "", kDisplayed, kFailed, "AdColony"},
      {"admob",
       {"unit"},
       "",
       kDisplayed,
       {{"isError", "true"}, {"phase", "displayed"}},
       "AdMob",
       "AdMob (Android)"},
      {"applovin", {""}, "", kDisplayed, kFailed, "AppLovin"},
      {"chartboost", {"Game Screen", "Quests"}, "Quests", kDisplayed, kFailed, "Chartboost"},
      {"facebook", {"app"}, "app", {{"phase", "clicked"}}, kFailed, "Facebook"},
      {"revmob", {"app"}, "app", kDisplayed, kFailed, "RevMob"},
      {"unityads", {}, "place", kDisplayed, kFailed, "UnityAds", "Unity"},
      {"vungle", {"place"}, "place", {{"type", "adEnd"}}, {{"type", "unableToPlayAd"}}, "Vungle"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.key);
    Rig rig(row.key);
    rig.start();
    const std::string request = row.key + " interstitial ";
    std::vector<std::string> loads;
    for (const std::string& place : row.loadsAt) loads.push_back(request + place);
    EXPECT_EQ(rig.sdk.loads, loads);

    // The same call is made before and after the ad is ready, so the show can only be due to
    // makeReady.
    rig.ads.displayAdIfCached();
    EXPECT_THAT(rig.sdk.shows, IsEmpty());
    rig.makeReady(request + row.showsAt);
    rig.ads.displayAdIfCached();
    EXPECT_THAT(rig.sdk.shows, ElementsAre(request + row.showsAt));
    // This event must leave no trace in the reports: the two expected below belong to the two
    // events after it.
    rig.send(row.key, {{"phase", "loaded"}, {"info", "{}"}});
    rig.send(row.key, row.shown);
    rig.send(row.key, row.failed);
    EXPECT_THAT(rig.reports, ElementsAre("saw " + row.shownAs + " Regular",
                                         "failed " + row.failedAs + " Unknown"));
  }
}

// The details of a failure follow its bookkeeping, except on Chartboost, where they precede it.
TEST(Adapters, AFailureIsCountedBeforeOrAfterItsDetailsAsTheNetworkDoes) {
  for (const auto& [key, detailsFirst] : {std::pair{"facebook", false}, {"chartboost", true}}) {
    SCOPED_TRACE(key);
    Rig rig(key);
    rig.start();
    rig.send(key, kFailed);
    const std::vector<std::string>& lines = rig.machine.log.lines;
    // Gives the index of the line, or the number of lines when the text is absent.
    const auto lineOf = [&](std::string_view text) {
      return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto details = lineOf("  DEBUG: phase=failed");
    const auto counted = lineOf("ADS.FailedAd: ERROR - This should never happen!");
    // Both texts must have been found before their order means anything. If the counted line were
    // missing, its index would be the size of the log, and details would wrongly seem to come
    // first.
    ASSERT_LT(std::max(details, counted), std::ssize(lines));
    EXPECT_EQ(details < counted, detailsFirst);
  }
}

TEST(Adapters, ARewardedAdIsAnsweredOnceAndThenLetsTheNextOneShow) {
  const struct {
    std::string key, showsAt;
    Fields outcome;
    std::vector<std::string> answers;
  } cases[] = {
      {"adcolony", "", {{"phase", "reward"}}, {"hint true"}},
      {"admob", "", {{"phase", "reward"}}, {"hint true"}},
      {"admob", "", {{"phase", "closed"}}, {}},
      {"applovin", "", {{"phase", "validationSucceeded"}}, {"hint true"}},
      {"applovin", "", {{"phase", "declinedToView"}}, {"hint false"}},
      {"chartboost", "IAP Store", {{"phase", "reward"}}, {"hint true"}},
      {"chartboost", "IAP Store", kFailed, {}},
      {"unityads", "rewardPlace", {{"phase", "completed"}}, {"hint true"}},
      {"unityads", "rewardPlace", {{"phase", "skipped"}}, {"hint false"}},
      {"vungle",
       "rewardPlace",
       {{"type", "adEnd"}, {"placementID", "rewardPlace"}, {"completedView", "true"}},
       {"hint true"}},
      {"vungle",
       "rewardPlace",
       {{"type", "adEnd"}, {"placementID", "rewardPlace"}},
       {"hint false"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.key);
    Rig rig("");
    // Facebook stands first in the list but never has an ad marked as loaded, so the request must
    // pass on to the network of the row.
    rig.configs.incentiveNetworkPriorityString = "facebook>" + row.key;
    rig.start();
    EXPECT_FALSE(rig.ads.isAtLeastOneRewardAdCached());
    const std::string request = row.key + " rewardedVideo " + row.showsAt;
    rig.makeReady(request);
    rig.askForReward();
    // The outcome is sent twice to show that a repeated event does not answer the player a second
    // time.
    rig.send(row.key, row.outcome);
    rig.send(row.key, row.outcome);
    EXPECT_EQ(rig.outcomes, row.answers);
    // This ask succeeds only if the outcome ended the first ad, which matters most for the rows
    // that expect no answer at all.
    rig.askForReward();
    rig.askForReward();  // refused: one is showing
    EXPECT_THAT(rig.sdk.shows, ElementsAre(request, request));
    // The refused third ask adds no show, but it is still reported as a failure.
    EXPECT_EQ(rig.reports.back(), "failed Unknown Reward");
  }
}

TEST(Adapters, InTheSimulatorOnlyVungleHasAdsAndTheyAreAlerts) {
  Rig rig("admob>vungle");
  rig.engine.platform.system.environment = "simulator";
  rig.configs.incentiveNetworkPriorityString = "vungle";
  // AdMob comes first in the list and has an ad loaded, so only the simulator setting can explain
  // why it is passed over.
  rig.sdk.loaded = {"admob interstitial "};
  rig.start();
  rig.ads.displayAdIfCached();
  EXPECT_EQ(rig.engine.alerts.front()->title, "VUNGLE REGULAR");
  EXPECT_THAT(rig.reports, ElementsAre("saw Vungle Regular"));
  rig.engine.alerts.answer(1);
  // For a rewarded ad the button decides the outcome: 1 counts as watched to the end, 2 as not.
  for (const int button : {1, 2}) {
    rig.askForReward();
    rig.engine.alerts.answer(button);
  }
  EXPECT_THAT(rig.outcomes, ElementsAre("hint true", "hint false"));
  EXPECT_THAT(rig.sdk.shows, IsEmpty());
}

TEST(Advertising, PriorityListsKeepOnlyConfiguredNetworksAndStartThem) {
  // The list mixes an empty entry, a name with a leading space and two variant spellings.
  // "newfacebook" must come out as facebook and "revmod" as revmob, while " chartboost" is not
  // trimmed and so is discarded.
  Rig rig("newfacebook>>admob> chartboost>revmod>vungle>inmobi");
  // Assigning a whole new account drops the ids given by the Rig, which leaves AdMob with an AppID
  // and no units.
  rig.configs.accounts["admob"] = {.AppID = "no units"};
  rig.configs.accounts["inmobi"] = {.AppID = "app"};
  rig.start();
  EXPECT_TRUE(rig.machine.log.contains("(initial) #1->facebook, #2->revmob, #3->vungle"));
  EXPECT_TRUE(rig.machine.log.contains("Discarding network  chartboost (not configured"));
  EXPECT_EQ(rig.sdk.listeners.size(), 3);
  // A network that first appears in a later list must be started then, not just ranked.
  rig.ads.reconfigAdsNetworkPriority("chartboost");
  EXPECT_TRUE(rig.sdk.listeners.contains("chartboost"));

  Rig windows("facebook>admob>vungle>revmob>adbuddiz");
  windows.configs.market = "windows";
  windows.start();
  EXPECT_THAT(windows.sdk.listeners, ElementsAre(testing::Key("adbuddiz")));
}

TEST(Advertising, PassesOverANetworkThatFailedToStartOrIsBarredHere) {
  Rig rig("admob>adcolony>applovin");
  rig.configs.market = "apple";
  rig.sdk.broken = "admob";
  // All three have an ad loaded. AdMob is out because its init failed, AdColony is passed over in
  // the apple market, and so the last in the list must show.
  rig.sdk.loaded = {"admob interstitial ", "adcolony interstitial ", "applovin interstitial "};
  rig.start();
  rig.waitSeconds(15);
  EXPECT_TRUE(rig.machine.log.contains("ADS.NOTE: admob is not initialized?"));
  rig.ads.displayAdIfCached();
  EXPECT_THAT(rig.sdk.shows, ElementsAre("applovin interstitial "));
}

TEST(Advertising, TheDelaysCountFromTheLastAdAndShrinkAfterAFailure) {
  Rig rig("facebook");
  const auto delays = [&] {
    return std::pair(rig.ads.secondsUntilNextDisplay(), rig.ads.secondsUntilNextAutoAdDisplay());
  };
  rig.sdk.loaded = {"facebook interstitial app"};
  rig.start();
  // The initial delay is 45 seconds, so 44 must be too early and one more just enough.
  rig.waitSeconds(44);
  rig.ads.displayAdIfEnoughTimeHasPassed();
  EXPECT_THAT(rig.sdk.shows, IsEmpty());
  rig.waitSeconds(1);
  rig.ads.displayAdIfEnoughTimeHasPassed();
  // This failure carries a response with an error code, and no report is expected for it.
  rig.send("facebook", {{"phase", "failed"}, {"response", "error 1001"}});
  EXPECT_THAT(rig.reports, IsEmpty());

  rig.ads.displayAdIfEnoughTimeHasPassed();  // the first is still pending
  EXPECT_THAT(rig.reports, ElementsAre("failed Unknown Regular"));
  EXPECT_EQ(rig.sdk.shows.size(), 1);
  // Both values are a third of the full delays expected at the end of this test: 30 / 3 = 10 and
  // 51 / 3 = 17.
  EXPECT_EQ(delays(), std::pair(10.0, 17.0));
  rig.ads.resetAllTimers();
  rig.ads.suspendAutoAdTimer();
  rig.waitSeconds(40);
  rig.ads.resumeAutoAdTimer();
  // The full delays are back, although 40 seconds went by between the suspend and the resume.
  EXPECT_EQ(delays(), std::pair(30.0, 51.0));
}

TEST(Advertising, ANewDelayReplacesTheOneOfItsKindThatIsInForce) {
  Rig rig("");
  rig.start();
  // No ad has been shown yet, so the initial delay is in force and the first argument replaces it:
  // 45 seconds become 60.
  rig.ads.reconfigAdsTimerDelays(60'000, 20'000);
  EXPECT_EQ(rig.ads.secondsUntilNextDisplay(), 60);
  rig.ads.resetAllTimers();
  // After the reset the ongoing delay is in force, so now the second argument counts and the 60
  // seconds of the first do not.
  rig.ads.reconfigAdsTimerDelays(60'000, 25'000);
  EXPECT_EQ(rig.ads.secondsUntilNextDisplay(), 25);
}

TEST(Advertising, ThePollWaitsForItsDelayAndForTheChecklistAndCanBeSwitchedOff) {
  Rig rig("");
  // With no network in the list, the house ad is the only one that can appear.
  rig.hasNews = true;
  rig.start();
  rig.ads.displayAutoAdIfEnoughTimeHasPassed();
  rig.waitSeconds(54);
  EXPECT_THAT(rig.reports, IsEmpty());
  // The wait is carried past the delay in two ways that must both hold the ad back: 20 seconds in
  // the checklist, then 20 with ads disabled.
  rig.ads.isInChecklist = true;
  rig.waitSeconds(20);
  rig.ads.isInChecklist = false;
  rig.ads.disableAds();
  rig.waitSeconds(20);
  EXPECT_THAT(rig.reports, IsEmpty());
  rig.ads.enableAds();
  rig.waitSeconds(5);
  // With the timer off, a further 600 seconds must not add a second report to the one expected
  // below.
  rig.ads.disableLastResortAdTimer();
  rig.waitSeconds(600);
  EXPECT_THAT(rig.reports, ElementsAre("saw Pellwyn PWAD"));
  // The waits add up to 699 seconds, so this bound catches a log that grows by about five entries
  // a second or more.
  EXPECT_LT(rig.ads.devlogs.size(), 3200);
}

TEST(Advertising, TheHouseAdTakesItsTurnByCount) {
  Rig rig("applovin");
  rig.hasNews = true;
  rig.configs.showNewsEveryXad = 2;
  rig.sdk.loaded = {"applovin interstitial "};
  rig.start();
  for (int turn = 0; turn < 4; ++turn) {
    rig.ads.displayAdIfCached();
    // exchange empties the list for the next turn. A paid ad has to be confirmed as displayed, or
    // it would stay pending and block the following one; the house ad does not pass through the
    // SDK and needs no event.
    if (!std::exchange(rig.sdk.shows, {}).empty()) rig.send("applovin", kDisplayed);
  }
  const std::string paid = "saw AppLovin Regular";
  EXPECT_THAT(rig.reports, ElementsAre(paid, paid, "saw Pellwyn PWAD", paid));
}

}  // namespace
}  // namespace ads
