#pragma once

#include "gamecenter/gamecenter.h"
#include "gamecenter/local_game_network.h"
#include "main/progress/play.h"

namespace halden {

// The game centre as the player meets it: the inventory's button, the title screen's banner and
// the achievements.
class GameServices : private Context {
 public:
  explicit GameServices(Play& play);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  void logInIfApproved();
  void unlockAchievement(Achievement achievement);

  void raiseButton() const { buttongameCenterLogin_.toFront(); }
  // Only for a player who could log in and has not.
  void raiseBanner() const;
  void hideBanner() const { banner_.setVisible(false); }

 private:
  bool isApple() const { return config.targetStore == "apple"; }
  bool touchButton();
  bool touchBanner();
  void openMenu();
  void logIn();
  void logOut();

  InventoryScreen& inventory_;
  gamecenter::LocalGameNetwork gameNetwork_;
  gamecenter::GameCenter gameCenter_;
  Handle buttongameCenterLogin_;
  Handle banner_;
};

}  // namespace halden
