/*
 * Makes recipes for the files that go into the game unchanged: a fixed few, and all that lie under
 * the data folder.
 */
#include "bake/copies.h"

namespace bake {
namespace {

Recipe copyOf(const Path& file, const std::string& resource) {
  // Holds its own copy of the path, because the recipe outlives the reference.
  const auto content = [file] { return load(file); };
  return {resource, content, content};
}

}  // namespace

Recipes copyRecipes(const Path& assets) {
  Recipes recipes{
      copyOf(assets / "settings.toml", "settings.toml"),
      copyOf(assets / "text/en.tsv", "text/en.tsv"), copyOf(GAME_FONT, "fonts/game.otf"),
      copyOf(GAME_BOLD_FONT, "fonts/game-bold.otf"), copyOf(GAME_FONT_LICENCE, "fonts/LICENSE")};
  for (const Path& file : filesUnder(assets / "data")) {
    // Named by its path below the data folder.
    recipes.push_back(copyOf(assets / "data" / file, file));
  }
  return recipes;
}

}  // namespace bake
