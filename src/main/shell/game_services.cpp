/*
 * Connects the game to the platform's achievement service and offers login and logout.
 * Achievements are registered under their ids for both stores when the object is made, and
 * unlocking looks up the same ids again. Outside Apple's platform the player's consent is kept in
 * a flag: logging in sets it, logging out clears it, and the automatic login obeys it.
 */
#include "main/shell/game_services.h"

namespace halden {
namespace {

constexpr TextId kShowAchievements = 1572;
constexpr TextId kOfferLogin = 1573;
constexpr TextId kLoggedIn = 1574;
constexpr TextId kLogOut = 1575;
constexpr TextId kMenuTitle = 1576;

// The first id is the fixed prefix joined to the name, and the second comes from the
// configuration, left blank if there is no entry.
gamecenter::AchievementIds idsOf(const AchievementInfo& info, const Config& config) {
  const auto googleID = config.googleAchievementIds.find(info.achievement);
  return {"grp.hr" + std::string(info.name),
          googleID == config.googleAchievementIds.end() ? "" : googleID->second};
}

std::vector<gamecenter::Achievement> catalogue(const Config& config) {
  std::vector<gamecenter::Achievement> achievements;
  for (const AchievementInfo& info : kAchievements) {
    achievements.push_back(
        {idsOf(info, config), std::string(info.title), std::string(info.description)});
  }
  return achievements;
}

}  // namespace

GameServices::GameServices(Play& play)
    : Context(play),
      inventory_(play.inventory),
      gameNetwork_(engine, catalogue(config)),
      gameCenter_(gameNetwork_, play.hud.console),
      banner_(stage.addGroup().setVisible(false)) {
  // The network was built with the whole catalogue beforehand, so achievements are known before
  // the service is initialised.
  gameCenter_.initGameCenter(config.targetStore);
  const char* logo =
      isApple() ? "gamecenter/gamecenterapple.png" : "gamecenter/gamecentergoogle.png";
  buttongameCenterLogin_ =
      stage.addPicture(logo, {120, 120}, {182, 550}).onTouch([this](const engine::Touch&) {
        return touchButton();
      });
  stage.addPicture("gamecenter/gamebannergoogle.png", {512, 102}, {776, 93})
      .moveInto(banner_)
      .onTouch([this](const engine::Touch&) { return touchBanner(); });
  stage.addText({getText(kOfferLogin), scaleFontSize(32), Align::centre, {350}}, {825, 100})
      .moveInto(banner_);
}

void GameServices::logInIfApproved() {
  // On Apple's platform the login is requested without the flag.
  if (flags.userApprovedGameCenterLogin || isApple()) gameCenter_.requestLoginAutomated();
}

void GameServices::unlockAchievement(Achievement achievement) {
  for (const AchievementInfo& info : kAchievements) {
    if (info.achievement == achievement) gameCenter_.unlockAchievement(idsOf(info, config));
  }
}

void GameServices::raiseBanner() const {
  if (!isApple() && !gameCenter_.isGCConnectActive()) banner_.setVisible(true).toFront();
}

// The button stays on the stage under later pictures, and lets touches by while it does.
bool GameServices::touchButton() {
  // Returning false passes the touch on, so the buried button does not swallow taps meant for the
  // view above it.
  if (!inventory_.isListShown() || services.isNewsDisplayedOnScreen()) return false;
  inventory_.close();
  state.flagDiscardAllItemTouchEvent = false;
  sounds.makeClickNoise();
  // The refresh comes before the menu, so the alert opens over the view and not over the closed
  // inventory.
  shell.displayImages();
  openMenu();
  return true;
}

// The touch goes on to the title screen, which starts the intro.
bool GameServices::touchBanner() {
  if (!services.isNewsDisplayedOnScreen()) logIn();
  return false;
}

void GameServices::openMenu() {
  if (isApple()) {
    gameCenter_.showAchievements();
  } else if (gameCenter_.isGCConnectActive()) {
    print("Offer logout and show achievemetns");
    // Buttons count from 1 in the order listed: 1 shows the achievements, 2 logs out, and 3,
    // cancel, does nothing.
    showAlert(kMenuTitle, kLoggedIn, {kShowAchievements, kLogOut, text::cancel},
              [this](int button) {
                if (button == 1) gameCenter_.showAchievements();
                if (button == 2) logOut();
              });
  } else {
    print("Offer login");
    showAlert(kMenuTitle, kOfferLogin, {text::no, text::yes}, [this](int button) {
      // Here yes is listed second, so it is button 2.
      if (button == 2) logIn();
    });
  }
}

void GameServices::logIn() {
  // Consent is recorded before the outcome is known, so a failed login is still tried
  // automatically later.
  flags.userApprovedGameCenterLogin = true;
  gameCenter_.requestLoginUserInitiated();
}

void GameServices::logOut() {
  gameCenter_.requestLogout();
  flags.userApprovedGameCenterLogin = false;
}

}  // namespace halden
