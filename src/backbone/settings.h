#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace backbone {

inline constexpr std::size_t kKeyLength = 6;
inline constexpr int kDigestLength = 32;

// How a key is cut from a digest. The server must use the same recipe.
struct KeyRecipe {
  std::array<std::string, 2> salts;                         // before and after the text
  std::array<int, kKeyLength> positions{1, 2, 3, 4, 5, 6};  // from 1 to kDigestLength
};

// The server of this build.
struct Server {
  std::string BACKBONE_LOCATION;  // empty: there is none, and nothing is ever sent
  KeyRecipe configKey;
  KeyRecipe contentKey;
};

// Ends in "backbone/", and is https unless it is this machine.
bool isAcceptableLocation(std::string_view url);

inline constexpr const char* NOTconfigured = "NOT_SET";

// What the game tells the server about itself.
struct BackboneInfo {
  std::string CALL_HOME_TOKEN = NOTconfigured;
  std::string GAME_SELECTED_LANG = NOTconfigured;
  std::string GAME_BUSINESS_MODEL = NOTconfigured;
  std::string CALL_HOME_VERSION = NOTconfigured;
  std::string MARKET = NOTconfigured;
  std::int64_t CURRENT_SERVER_CONFIGS = 0;  // the version in force; 0: none
  bool ENABLED = true;
  // Gets each configuration that the server sends, not yet validated.
  std::function<void(const std::string& version, const std::string& content)> SERVER_UPDATE_FUNC;
};

}  // namespace backbone
