#pragma once

#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "gamecenter/achievement_views.h"
#include "gamecenter/game_network.h"

namespace gamecenter {

// Stands in for the stores' game services: signing in always works, and the achievements are kept
// with the game's data.
class LocalGameNetwork : public GameNetwork {
 public:
  LocalGameNetwork(engine::Engine& engine, std::vector<Achievement> achievements);

  void init(Provider provider, Listener listener) override;
  void login(bool userInitiated, Listener listener) override;
  void logout() override;
  void unlockAchievement(std::string_view id) override;
  void showAchievements() override;

 private:
  void load();
  void save() const;

  engine::Engine& engine_;
  std::filesystem::path file_;
  std::vector<Achievement> achievements_;
  Provider provider_ = Provider::google;
  bool signedIn_ = false;
  engine::TaskGroup signingIn_;
  engine::Slot banner_;
  engine::Slot screen_;
};

}  // namespace gamecenter
