/*
 * Lists recipes for pictures that are each drawn from one SVG source. Nothing is drawn while the
 * lists are built: a recipe renders and encodes only when its make function is called, so the Art
 * passed in must outlive the recipes.
 */
#include "bake/pictures.h"

#include "bake/image_formats.h"
#include "main/state/items.h"

namespace bake {
namespace {

Recipe pictureRecipe(const Art& art, const std::string& resource, const Path& source,
                     std::string_view item = {}) {
  // The copied item is still only a view, so its characters must outlive the recipe too.
  const auto make = [=, &art] {
    Image image = art.open(source, item).render(kBakedScale);
    if (resource.ends_with(".jpg")) image.makeOpaque();
    return encode(image, resource);
  };
  return {resource, [=, &art] { return art.fingerprint(source); }, make};
}

}  // namespace

Recipes pictureRecipes(const Art& art) {
  Recipes recipes;
  for (const Path& file : filesUnder(art.folder() / "pictures")) {
    if (file.extension() != ".svg") continue;
    // Only the last extension goes: sign.jpg.svg bakes to sign.jpg, whose ending then makes it
    // opaque.
    recipes.push_back(pictureRecipe(art, Path(file).replace_extension(), "pictures" / file));
  }
  return recipes;
}

Recipes itemRecipes(const Art& art) {
  Recipes recipes;
  for (const halden::ItemInfo& item : halden::kItems) {
    const std::string name = fmt::format("inventory/{}", item.key);
    recipes.push_back(pictureRecipe(art, name + ".png", "frames/thumbnail.svg", item.key));
    recipes.push_back(pictureRecipe(art, name + "_zoom.jpg", "frames/zoom.svg", item.key));
  }
  return recipes;
}

}  // namespace bake
