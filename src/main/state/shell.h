#pragma once

// The few calls that go up the layers. main/shell implements both.

#include <string>

#include "main/state/achievements.h"

namespace halden {

class Shell {
 public:
  virtual ~Shell() = default;
  // Saves the game and rebuilds the screen from the state.
  virtual void displayImages() = 0;
  virtual void saveGame() = 0;
  virtual void processFullGameReset() = 0;
};

// Each does nothing where its service is switched off.
class Services {
 public:
  virtual ~Services() = default;
  virtual void callHome(const std::string& event, const std::string& detail) = 0;
  virtual void unlockAchievement(Achievement achievement) = 0;
  virtual void rateApp() = 0;
  virtual void shareAppFacebook() = 0;
  virtual void browseCarousel() = 0;
  virtual void startEndGame() = 0;
  virtual bool isNewsDisplayedOnScreen() = 0;
  virtual void displayAdIfEnoughTimeHasPassed() = 0;
  virtual void setInChecklist(bool isInChecklist) = 0;
  virtual void raiseGameCenterButton() = 0;
};

}  // namespace halden
