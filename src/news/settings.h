#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/timeline.h"
#include "promotion/settings.h"

namespace news {

using Date = std::optional<std::int64_t>;  // seconds since 1970

// A last display this long ago makes the next one due at once.
inline constexpr std::int64_t kLongAgo = 1;

// A callback that is not set is not called.
struct NewsSettings : promotion::Settings {
  std::string NEWSLIST_ID;  // the package in force; empty: no news
  std::string NEWS_LANG = "en";
  std::string SURVEY_LINK_MARK;  // a web link that contains it is a survey
  std::int64_t newsSecondsInBetween = 30;

  // The game keeps whichever is given, and hands both back at the next display.
  std::function<void(std::optional<int> nextIndex, Date lastDate)> UPDATE_NEWS_FLAGS;
  std::function<void(const std::string& id)> REPORT_NEWS_TAPPED;
  engine::Callback REPORT_SURVEY_TAPPED;
  engine::Callback REPORT_WEBLINK_TAPPED;
  engine::Callback REPORT_NEWS_CLOSEDFULLY;

  // Unset: the size of the window, in points, when the card is drawn.
  std::optional<float> WIDTH;
  std::optional<float> HEIGHT;
  std::optional<float> VISIBLE_WIDTH;
  std::optional<float> VISIBLE_HEIGHT;
  float TARGET_AD_WIDTH = 800;
  float TARGET_AD_HEIGHT = 450;
  bool RUN_SAMSUNG_COMPATIBLE = false;  // places the card as if there were no letterbox bands
};

}  // namespace news
