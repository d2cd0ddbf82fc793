#pragma once

#include <string>

#include "engine/platform.h"

namespace promotion {

// What the settings of the carousel and of the news have in common.
struct Settings {
  std::string GAME_SHORTCODE;  // the game never promotes itself
  std::string MARKET;
  bool RUN_QORSDK_COMPATIBLE = true;  // off: the older layout of the resources

  std::string NOT_AVAILALBE_TITLE = "Coming soon!";
  std::string NOT_AVAILALBE_DESCIP =
      "This app will be available soon. Keep track of us on Facebook or Twitter.";
  std::string NOT_AVAILALBE_CLOSE = "Close";
  std::string FACEBOOK_PAGE_URL;
  std::string TWITTER_PAGE_URL;

  const std::string& storeOn(const engine::Platform& platform) const {
    return MARKET.empty() ? platform.system.store : MARKET;
  }
};

}  // namespace promotion
