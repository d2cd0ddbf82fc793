#pragma once

#include <optional>

#include "ads/advertising.h"
#include "backbone/server_link.h"
#include "carousel/carousel.h"
#include "main/progress/play.h"
#include "main/shell/end_game.h"
#include "main/shell/game_services.h"
#include "main/shell/server_configuration.h"
#include "news/news.h"

namespace halden {

// The game's side of the server link, ads, news, carousel, game centre and the drive.
class OnlineServices : public Services, private Context {
 public:
  explicit OnlineServices(Play& play);

  // The tail of the start-up, once the saved game is loaded.
  void start();
  void resetCarousel();
  bool isCarouselDisplayedOnScreen() const { return carousel_.isCarouselDisplayedOnScreen(); }
  std::vector<engine::Foreseen> carouselPicturesAtTheEnd() const {
    return carousel_.picturesAtTheEnd();
  }
  void raiseLoginBanner();
  void hideLoginBanner();
  void displayNewsIfEnoughTimeHasPassed();
  void resetAdTimers();

  void callHome(const std::string& event, const std::string& detail) override;
  void unlockAchievement(Achievement achievement) override;
  void rateApp() override;
  void shareAppFacebook() override;
  void browseCarousel() override { drawCarousel({.exitable = true}); }
  void startEndGame() override { endGame_.startEndGame(); }
  bool isNewsDisplayedOnScreen() override;
  void displayAdIfEnoughTimeHasPassed() override;
  void setInChecklist(bool isInChecklist) override;
  void raiseGameCenterButton() override;

 private:
  // service_setup.cpp
  void setUpBackbone();
  void setUpAds(ads::Advertising& advertising);
  void setUpCarousel();
  void setUpNews(news::NewsSettings& settings);

  void drawCarousel(const carousel::Mode& mode);
  void showGameOverCarousel();
  void askToExit();

  backbone::ServerLink backbone_;
  ads::AbsentSdk adSdk_;
  carousel::Carousel carousel_;
  // Each of these three is absent where it is switched off.
  std::optional<ads::Advertising> ads_;
  std::optional<news::News> news_;
  std::optional<GameServices> gameCenter_;
  ServerConfiguration serverConfiguration_;
  EndGame endGame_;
};

}  // namespace halden
