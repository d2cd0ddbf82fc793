/*
 * Ties the server link, ads, news, carousel and game centre to the game and forwards the game's
 * requests to them. The constructor decides from the store and the settings which of ads, news and
 * game centre exist; the forwarding methods test for them first, so a caller need not know which
 * were left out. After construction, start() puts the saved configuration in force, sets the ad
 * engine's timer and makes the first call home.
 */
#include "main/shell/online_services.h"

#include "engine/store_page.h"

namespace halden {
namespace {

constexpr Milliseconds kAdEngineDelay = 6000;

}  // namespace

// The server configuration gets references to news_ and ads_ while both are still empty, and looks
// into them when it applies something. They must therefore be declared before it, and may be
// filled in the body below.
OnlineServices::OnlineServices(Play& play)
    : Context(play),
      backbone_(engine, config.server.BACKBONE_LOCATION),
      carousel_(engine),
      serverConfiguration_(play, {backbone_.backboneInfo, carousel_.carouselSettings, news_, ads_}),
      endGame_(play, [this] { showGameOverCarousel(); }) {
  const std::string& store = config.targetStore;
  setUpBackbone();
  if (config.useAds && store != "nook" && store != "samsung") {
    setUpAds(ads_.emplace(engine, adSdk_, play.hud.console));
  }
  setUpCarousel();
  if (store != "nook") setUpNews(news_.emplace(engine).newsSettings);
  if (gamecenter::providerOf(store)) gameCenter_.emplace(play);
}

void OnlineServices::start() {
  // Comes before the call home, so that backboneInfo already holds the stored version number by
  // then.
  serverConfiguration_.applyStored();
  // The timer keeps a reference to the object inside ads_, so ads_ must not be reset or emplaced
  // again while it is pending.
  if (ads_) timeline.after(kAdEngineDelay, [&advertising = *ads_] { advertising.startAdEngine(); });
  if (gameCenter_) gameCenter_->logInIfApproved();
  backbone_.callHomeInitial(initialCallHomeStatus);
  if (config.targetStore == "windows") engine.onBackKey = [this] { askToExit(); };
}

void OnlineServices::askToExit() {
  engine.alerts.show({"Exit Game", "Are you sure?", {"No", "Yes"}, [this](int button) {
                        // Buttons count from one: 1 is No, 2 is Yes.
                        if (button == 2) engine.platform.host.requestExit();
                      }});
}

void OnlineServices::callHome(const std::string& event, const std::string& detail) {
  backbone_.callHome(event, detail);
}

void OnlineServices::rateApp() {
  print("===RATE APP REQUESTed");
  // Leaves early here, so a trial in the simulator is not reported as rate_game.
  if (config.system.isSimulator()) {
    return engine.alerts.show(
        {"DEV NOTE", "The code ran but it won't work until the app is live!"});
  }
  if (config.targetStore == "windows") {
    engine.platform.host.openUrl("ms-windows-store:reviewapp");
  } else {
    engine::openStorePage(engine, config.targetStore, config.thisAppInfo.storeIds());
  }
  callHome("rate_game", "legacy");
}

void OnlineServices::shareAppFacebook() {
  print("USER shareAppFacebook");
  engine.platform.host.openUrl(config.FB_url_PW_WITH_LOCAL);
  callHome("game_shared", "facebook");
}

void OnlineServices::drawCarousel(const carousel::Mode& mode) {
  carousel_.carouselSettings.IS_GAME_MUTED = !state.flagPlayNoises;
  carousel_.drawCarousel(mode);
}

void OnlineServices::showGameOverCarousel() {
  drawCarousel({.gameOverShowing = true});
  if (ads_) ads_->disableLastResortAdTimer();
}

bool OnlineServices::isNewsDisplayedOnScreen() {
  return news_ && news_->isNewsDisplayedOnScreen();
}

void OnlineServices::displayNewsIfEnoughTimeHasPassed() {
  if (!news_) return;
  news_->displayNewsIfEnoughTimeHasPassed(game.stored.newsNextIndex,
                                          game.stored.newsLastDisplayDate);
}

void OnlineServices::resetAdTimers() {
  if (ads_) ads_->resetAllTimers();
}

void OnlineServices::displayAdIfEnoughTimeHasPassed() {
  if (ads_) ads_->displayAdIfEnoughTimeHasPassed();
}

void OnlineServices::setInChecklist(bool isInChecklist) {
  if (ads_) ads_->isInChecklist = isInChecklist;
}

void OnlineServices::unlockAchievement(Achievement achievement) {
  if (gameCenter_) gameCenter_->unlockAchievement(achievement);
}

void OnlineServices::raiseGameCenterButton() {
  if (gameCenter_) gameCenter_->raiseButton();
}

void OnlineServices::raiseLoginBanner() {
  if (gameCenter_) gameCenter_->raiseBanner();
}

void OnlineServices::hideLoginBanner() {
  if (gameCenter_) gameCenter_->hideBanner();
}

}  // namespace halden
