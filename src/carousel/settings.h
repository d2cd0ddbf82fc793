#pragma once

#include <functional>
#include <string>

#include "engine/timeline.h"
#include "promotion/settings.h"

namespace carousel {

struct CarouselStrings {
  std::string STOCK_STRING_MAIN_TITLE;
  std::string STOCK_STRING_TAP_FOR_INFO;
  std::string STOCK_STRING_FACEBOOK;
  std::string STOCK_STRING_RESTART;
  std::string STOCK_STRING_EXIT;
  std::string STOCK_STRING_MORE_GAMES;
  // The store buttons of a game with a lite edition, and of any other.
  std::string STOCK_STRING_GETFULL;
  std::string STOCK_STRING_GETLITE;
  std::string STOCK_STRING_PLAYNEXTPART;
  std::string STOCK_STRING_READNEXTPART;
  std::string STOCK_STRING_PREVIOUSGAME;
  std::string STOCK_STRING_NEXTGAME;

  std::string SHOWCASE_ENDOFGAME_TITLE_STRING;
  std::string SHOWCASE_ENDOFGAME_MESSAGE_STRING;
  std::string SHOWCASE_ENDOFGAME_BUTTON1_STRING;
  std::string SHOWCASE_ENDOFGAME_BUTTON2_STRING;
};

// A callback that is not set is not called.
struct CarouselSettings : promotion::Settings {
  std::string CAROUSEL_ID;  // the package in force; empty: the built-in list
  std::string CAROUSEL_LANG = "en";
  CarouselStrings CAROUSEL_STRINGS;
  bool IS_GAME_MUTED = false;
  float WIDTH = engine::kScreenSize.width;
  float HEIGHT = engine::kScreenSize.height;

  std::string SHOWCASE_ENDOFGAME_IMG = "core/screencapture.jpg";
  engine::Callback SHOWCASE_ENDOFGAME_BUTTON1_FUNC;
  engine::Callback SHOWCASE_ENDOFGAME_BUTTON2_FUNC;
  engine::Callback REVMOB_MOREGAMES_CALLBACK;
  engine::Callback CAROUSEL_RESTART_FUNC;
  std::function<void(const std::string& id)> REPORT_CAROUSEL_TAPPED;
};

}  // namespace carousel
