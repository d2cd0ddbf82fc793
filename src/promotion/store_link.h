#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "promotion/settings.h"

namespace promotion {

// A promoted game's id in each store that sells it.
struct StoreLink {
  std::optional<std::string> iOSAppId;
  std::optional<std::string> androidAppPackageName;
  std::optional<std::string> nookAppEAN;
  std::optional<std::string> windowsAppId;

  bool isAvailableOn(std::string_view market) const;
  StoreLink withoutEmptyIds() const;
  // What the server is told when the link is followed.
  std::string reportId(const std::string& shortcode) const;
};

void openStoreLink(engine::Engine& engine, const Settings& settings, const StoreLink& link);

// For a game that the player's store does not sell yet; offers the maker's social pages.
void showNotAvailableAlert(engine::Engine& engine, const Settings& settings);

}  // namespace promotion
