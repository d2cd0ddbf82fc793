#pragma once

// The index of a news or carousel package; docs/server.md describes the format.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "promotion/store_link.h"

namespace promotion {

inline constexpr std::string_view kIndexFile = "index.xml";

// In pixels of the item's picture, counted from its centre.
struct TextStyle {
  engine::Point position;
  engine::Size box;
  float fontSize = 0;
  engine::Color color;
};

struct IndexItem {
  std::string title;
  std::string description;
  std::vector<std::string> images;  // the last is the one shown
  std::string shortcode;

  // For the carousel.
  std::optional<bool> gameTrialModel;
  StoreLink marketLinkFull;
  StoreLink marketLinkLite;

  // For the news.
  std::optional<TextStyle> titlestyle;
  std::optional<TextStyle> descripstyle;
  StoreLink storeLink;
  std::string webLink;

  bool promotes(std::string_view game) const { return !game.empty() && shortcode == game; }
  // Nothing when the item names no picture, or one outside the folder.
  std::optional<std::string> pictureIn(const std::filesystem::path& folder) const;
};

using PackageIndex = std::vector<IndexItem>;

// Nothing when it does not parse. Texts are in the given language, or else in English.
std::optional<PackageIndex> parseIndex(std::string_view xml, std::string_view language);
std::optional<PackageIndex> loadIndex(const std::filesystem::path& file, std::string_view language);

}  // namespace promotion
