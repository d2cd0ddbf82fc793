/*
 * Tracks whether a game service was chosen and whether the player is logged in, and passes the
 * game's requests on to the service only where that state allows. initGameCenter has to come
 * first: without a provider, logins, logouts and the achievements screen do not reach the service.
 * Login results come back through listeners, which set LOGGEDIN from the latest result. Nearly
 * every step is written to the console, so the log shows why a request was dropped.
 */
#include "gamecenter/gamecenter.h"

#include <fmt/core.h>

namespace gamecenter {
namespace {

bool isLoggedIn(const LoginResult& result) {
  // An error outweighs the phase: a failed result that says "logged in" still counts as logged
  // out.
  return !result.isError && result.phase == "logged in";
}

// Tests the error first, as isLoggedIn does, so that the words and the state agree.
std::string_view verdictOn(const LoginResult& result) {
  if (result.isError) return "Google gave error!";
  if (result.phase == "logged in") return "Google says we're logged in!";
  if (result.phase == "logged out") return "Google says we're logged out!";
  if (result.phase == "cancelled") return "Google says user cancelled!";
  return "Not sure what came back, call developer!";
}

}  // namespace

std::optional<Provider> providerOf(std::string_view market) {
  if (market == "apple") return Provider::apple;
  // Amazon's store goes through the Google service and so uses the Google ids.
  if (market == "google" || market == "amazon") return Provider::google;
  return std::nullopt;
}

GameCenter::GameCenter(GameNetwork& gameNetwork, engine::Log& console)
    : gameNetwork_(gameNetwork), console_(console) {}

void GameCenter::initGameCenter(std::string_view market) {
  console_.print("GC: INITIALIZING");
  const std::optional<Provider> provider = providerOf(market);
  if (!provider) return;
  // Tells that a service was chosen, not that signing in worked; LOGGEDIN alone tells that.
  PROVIDER = provider;
  console_.print(fmt::format("GC:   {} detected, trying initialization",
                             provider == Provider::apple ? "Apple" : "Google"));
  // The listener holds `this`, so the object must still be there whenever the service answers.
  gameNetwork_.init(*provider, [this](const LoginResult& result) {
    // Only Apple reports a sign-in here. For Google the state waits for an answer to login().
    if (PROVIDER == Provider::apple) LOGGEDIN = isLoggedIn(result);
  });
}

// Prints the state at each call, also when unlockAchievement asks, so it is not meant for asking
// every frame.
bool GameCenter::isGCConnectActive() const {
  console_.print("GC: CHECK LOGIN! Here's current status:");
  console_.print(fmt::format("\tLogged in?: {}", LOGGEDIN));
  console_.print(fmt::format("\tGame network init?: {}", PROVIDER.has_value()));
  return LOGGEDIN && PROVIDER;
}

void GameCenter::unlockAchievement(const AchievementIds& achievement) {
  // The request is dropped, not queued: nothing here sends it again after a later login. Both ids
  // are printed, as there may be no provider yet to choose between them.
  if (!isGCConnectActive()) {
    console_.print("GC: Can't unlock achievement WHEN NOT CONNECTED!!");
    console_.print("GC:   Was going to unlock the following:");
    console_.print("GC:     Apple ID " + achievement.appleID);
    console_.print("GC:     Google ID " + achievement.googleID);
    return;
  }
  console_.print("GC: Unlocking achievement");
  const bool apple = PROVIDER == Provider::apple;
  const std::string& id = apple ? achievement.appleID : achievement.googleID;
  console_.print((apple ? "GC: Apple id " : "GC: google id ") + id);
  gameNetwork_.unlockAchievement(id);
}

void GameCenter::requestLoginAutomated() {
  console_.print("GC: AUTO LOGIN requested!");
  doLogin(false);
}

void GameCenter::requestLoginUserInitiated() {
  console_.print("GC: MANUAL LOGIN requested!");
  doLogin(true);
}

// The checks run from the state to the provider, and each one ends the request with its own line
// in the log. `userInitiated` does not affect them; it is only handed on to the service.
void GameCenter::doLogin(bool userInitiated) {
  console_.print("GC:   Processing login...");
  if (LOGGEDIN) return console_.print("GC:   Already logged in, ignoring login request");
  if (!PROVIDER)
    return console_.print("GC:   Game Center is not initialized, ignoring login request");
  // Ends manual requests as well as automatic ones, since on Apple the sign-in is reported to the
  // listener given to init.
  if (PROVIDER == Provider::apple) {
    return console_.print(
        "GC:   Is Apple, ignoring auto login request (doesn't exist on Apple via this call)");
  }
  console_.print("GC:   Attempting login!");
  gameNetwork_.login(userInitiated, [this](const LoginResult& result) { onLoginResult(result); });
}

void GameCenter::onLoginResult(const LoginResult& result) {
  const std::string rule(30, '~');
  console_.print(rule);
  console_.print("GC: RECEIVED CALLBACK! Results:");
  console_.print(rule);
  console_.print("\tName: " + result.name);
  console_.print(fmt::format("\tisError?: {}", result.isError));
  console_.print("\tError msg: " + result.errorMessage);
  console_.print(fmt::format("\tError code: {}", result.errorCode));
  console_.print("\tPhase: " + result.phase);
  console_.print(rule);
  // Every answer overwrites the state, so a cancelled or failed login leaves the player logged
  // out.
  LOGGEDIN = isLoggedIn(result);
  console_.print(fmt::format("GC: * {} Considering us logged {}!", verdictOn(result),
                             LOGGEDIN ? "in" : "out"));
  console_.print(rule);
}

void GameCenter::requestLogout() {
  console_.print("GC: LOGOUT requested!");
  // Cleared at once and even without a provider; no answer from the service is awaited.
  LOGGEDIN = false;
  if (PROVIDER) gameNetwork_.logout();
}

void GameCenter::showAchievements() {
  console_.print("GC: SEE ACHIEVEMENTS requested!");
  // Needs a provider but no login, unlike unlocking.
  if (PROVIDER) gameNetwork_.showAchievements();
}

}  // namespace gamecenter
