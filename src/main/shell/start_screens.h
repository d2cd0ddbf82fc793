#pragma once

#include "main/hud/privacy_pages.h"
#include "main/progress/play.h"
#include "main/shell/online_services.h"

namespace halden {

// The splash, the title and the intro.
class StartScreens : private Context {
 public:
  // Behind the intro's slides.
  static constexpr std::string_view kIntroBackdrop = "core/prologueback";

  StartScreens(Play& play, OnlineServices& online);

  // Shows the splash, and the title after it.
  void startGame();
  // Draws the stage that is due. False once they are over, and the refresh is to go on.
  bool draw();

 private:
  void drawTitleScreen();

  Hud& hud_;
  SlideShows& slideShows_;
  OnlineServices& online_;
  Handle copyrightNotice_;
  Handle endButtonText2_;
  Handle gameTitleText_;
  Handle gameTitleNote_;
  PrivacyPages privacyObject_;
};

}  // namespace halden
