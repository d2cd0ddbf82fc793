#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "gamecenter/game_network.h"

namespace gamecenter {

struct AchievementIds {
  std::string appleID;
  std::string googleID;
};

// Nothing for a store that has no game service.
std::optional<Provider> providerOf(std::string_view market);

// The player's login and achievements. Any failure of the service counts as being logged out.
class GameCenter {
 public:
  GameCenter(GameNetwork& gameNetwork, engine::Log& console);

  void initGameCenter(std::string_view market);
  bool isGCConnectActive() const;
  // Lost when the player is not logged in.
  void unlockAchievement(const AchievementIds& achievement);
  void requestLoginAutomated();
  void requestLoginUserInitiated();
  void requestLogout();
  void showAchievements();

 private:
  void doLogin(bool userInitiated);
  void onLoginResult(const LoginResult& result);

  GameNetwork& gameNetwork_;
  engine::Log& console_;
  std::optional<Provider> PROVIDER;  // set once the service is initialised
  bool LOGGEDIN = false;
};

}  // namespace gamecenter
