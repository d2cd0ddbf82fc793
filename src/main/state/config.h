#pragma once

#include <string>
#include <string_view>

#include "engine/platform.h"
#include "main/state/settings.h"

namespace halden {

inline constexpr std::string_view gameShortCode = "tql.hr";
inline constexpr int callHomeVersion = 6;
inline constexpr std::string_view initialCallHomeStatus = "NA";

enum class BoardStyle { npc, classic };
inline constexpr BoardStyle MESSAGE_BOARD_STYLE = BoardStyle::npc;

// English needs 88 % of a nominal size. An exact half is rounded down.
constexpr int scaleFontSize(int size) {
  constexpr int kEnglishPercent = 88;
  return (size * kEnglishPercent + 49) / 100;
}

// The settings, and what follows from them on this machine.
struct Config : Settings {
  Config(Settings settings, engine::Log& log);

  void setLanguageAndLandingPages(engine::Log& log);

  static constexpr bool enableCameraScreenShots = true;
  static constexpr bool playIntroEveryTime = true;

  std::string targetStore;
  std::string selectedLang = "en";
  std::string LANDING_PAGE_WITH_LOCAL;
  std::string FB_url_PW_WITH_LOCAL;
};

// The game's code for a device's language preference, such as "zht" for "zh-Hant".
std::string languageCodeOf(std::string preference);

}  // namespace halden
