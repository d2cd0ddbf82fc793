#include "carousel/game_list.h"

#include <utility>

#include "promotion/storage.h"

namespace carousel {
namespace {

constexpr std::size_t kFewestGames = 3;

struct Source {
  std::filesystem::path index;
  std::filesystem::path pictures;
};

std::optional<Source> sourceOf(const engine::Engine& engine, const CarouselSettings& settings) {
  if (!settings.CAROUSEL_ID.empty()) {
    engine.print("CAROUSEL: loading carousel from " + settings.CAROUSEL_ID);
    const std::filesystem::path folder =
        promotion::storageDirectory(engine.platform, settings.storeOn(engine.platform)) /
        settings.CAROUSEL_ID;
    return Source{folder / promotion::kIndexFile, folder};
  }
  if (settings.RUN_QORSDK_COMPATIBLE) {
    return Source{engine.platform.directories.resources / "carousel/games.xml", "carousel"};
  }
  engine.print("CAROUSEL: Hasn't unpacked yet.... doing nothing.");
  return std::nullopt;
}

// From the game's one random source, so that one seed gives one run whatever the clock says.
void shuffle(promotion::PackageIndex& items, engine::Random& random) {
  for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
    const int other = random.between(0, last);
    if (other != last) std::swap(items[last], items[other]);
  }
}

}  // namespace

std::vector<ListedGame> listGames(engine::Engine& engine, const CarouselSettings& settings) {
  const std::optional<Source> source = sourceOf(engine, settings);
  if (!source) return {};
  std::optional<promotion::PackageIndex> items =
      promotion::loadIndex(source->index, settings.CAROUSEL_LANG);
  if (!items) return {};
  shuffle(*items, engine.random);

  std::vector<ListedGame> games;
  for (promotion::IndexItem& item : *items) {
    if (item.promotes(settings.GAME_SHORTCODE)) continue;
    const std::optional<std::string> picture = item.pictureIn(source->pictures);
    if (picture && engine.platform.graphics.pictureSize(*picture))
      games.push_back({std::move(item), *picture});
  }
  if (games.size() >= kFewestGames) return games;
  engine.print("CAROUSEL: Needs at least 3 icons to work. Can't do it, bailing out!");
  return {};
}

}  // namespace carousel
