#pragma once

#include "main/progress/play.h"

namespace halden {

// The game's side of the server link, ads, news, carousel, game centre and the drive.
class OnlineServices : public Services {
 public:
  explicit OnlineServices(Play& play) : play_(play) {}

  // The tail of the start-up, once the saved game is loaded.
  void start() {}
  void resetCarousel() {}
  bool isCarouselDisplayedOnScreen() { return false; }
  void raiseLoginBanner() {}
  void hideLoginBanner() {}
  void displayNewsIfEnoughTimeHasPassed() {}
  void resetAdTimers() {}

  void callHome(const std::string&, const std::string&) override {}
  void unlockAchievement(Achievement) override {}
  void rateApp() override {}
  void shareAppFacebook() override {}
  void browseCarousel() override {}
  void startEndGame() override {}
  bool isNewsDisplayedOnScreen() override { return false; }
  void displayAdIfEnoughTimeHasPassed() override {}
  void setInChecklist(bool) override {}
  void raiseGameCenterButton() override {}

 private:
  Play& play_;
};

}  // namespace halden
