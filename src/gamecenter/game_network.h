#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gamecenter {

enum class Provider { apple, google };

struct LoginResult {
  std::string name;
  std::string phase;  // "logged in", "logged out" or "cancelled"
  bool isError = false;
  std::string errorMessage;
  int errorCode = 0;
};

// What the game asks of a store's game service. Listeners run later, on the game's thread.
class GameNetwork {
 public:
  using Listener = std::function<void(const LoginResult&)>;

  virtual ~GameNetwork() = default;
  // Apple's service signs the player in by itself, and tells this listener.
  virtual void init(Provider provider, Listener listener) = 0;
  virtual void login(bool userInitiated, Listener listener) = 0;
  virtual void logout() = 0;
  // By the provider's own id: complete at once, and with the service's banner.
  virtual void unlockAchievement(std::string_view id) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace gamecenter
