/*
 * Gets drawings ready to render. The noise tiles are baked first, and open then puts their names
 * in the cache in place of those in the SVG, handing the cache to Drawing as the folder where they
 * are found.
 */
#include "bake/art.h"

#include "bake/tiles.h"
#include "engine/strings.h"

namespace bake {

Art::Art(const Path& folder, const Oven& oven) : sources_(folder), cache_(oven.cache()) {
  const Recipes tiles = tileRecipes(sources_);
  for (const auto& [tile, reason] : oven.bakeAll(tiles)) fail("{}: {}", tile, reason);
  for (const Recipe& tile : tiles) tiles_[tile.resource] = oven.placeOf(tile).filename();
  for (const Path& file : filesUnder(folder / "views")) {
    // A multimap keeps a number used in two areas twice, so that sourceOfView can refuse it.
    views_.emplace(file.filename(), "views" / file);
  }
}

std::string Art::fingerprint(const Path& source) const {
  std::string all = sources_.fingerprint(source);
  // A tile cached under a new name changes the fingerprint of every drawing, even of one that does
  // not use it.
  for (const auto& [name, cached] : tiles_) all += cached;
  return all;
}

Drawing Art::open(const Path& source, std::string_view item) const {
  std::string svg = sources_.expanded(source);
  if (!item.empty()) {
    svg = engine::replaceAll(std::move(svg), "{item}", item);
    // The renderer passes over a missing id in silence.
    if (svg.find(fmt::format("id=\"item-{}\"", item)) == std::string::npos) {
      fail("nothing that {} includes is #item-{}", source.string(), item);
    }
  }
  for (const auto& [name, cached] : tiles_) svg = engine::replaceAll(std::move(svg), name, cached);
  return Drawing(svg, cache_);
}

Path Art::sourceOfView(int view) const {
  const std::string name = fmt::format("{}.svg", view);
  if (views_.count(name) != 1) fail("there must be one views/AREA/{}", name);
  return views_.find(name)->second;
}

}  // namespace bake
