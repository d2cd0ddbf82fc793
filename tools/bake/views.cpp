/*
 * Draws a view in a chosen state, and makes the recipes for the view and its overlays. All of them
 * come from the view's one SVG source, where added CSS hides whatever does not belong to the
 * state. The recipes hold references to the art, the scenes and the overlays, so these must stay
 * in place until the last recipe has run.
 */
#include "bake/views.h"

#include <algorithm>

#include "bake/image_formats.h"

namespace bake {
namespace {

// Shapes of class "with-N" show only with overlay N, those of "without-N" only in its absence. If
// 1 is shown out of 1 and 2, the rules hide "without-1" and "with-2".
std::string styleOfState(const Scene& scene, const Shown& shown) {
  std::string css;
  for (const Overlay& overlay : scene.overlays) {
    const char* hidden = shown.contains(overlay.id) ? "without" : "with";
    css += fmt::format(".{}-{} {{ display: none }}\n", hidden, overlay.id);
  }
  return css;
}

// Shapes of class "hole-N", otherwise hidden, cover where overlay N lets what is beneath through.
Image drawHoles(const Art& art, const Scene& scene, const Overlay& overlay) {
  // Visibility can be turned on again inside a hidden parent. With display: none on the root, the
  // holes would vanish too.
  const std::string css = fmt::format(
      "svg {{ visibility: hidden }}\n"
      ".hole-{} {{ visibility: visible; display: inline }}\n",
      overlay.id);
  return art.open(art.sourceOfView(scene.view)).style(css).render(kBakedScale);
}

// The whole view is drawn and then cut. Drawing the box alone is hardly quicker, and it resamples
// the textures a little differently, which would show as a seam.
std::string makeOverlay(const Art& art, const Scene& scene, const Overlay& overlay) {
  Image whole = drawState(art, scene, overlay.implied, kBakedScale);
  if (overlay.resource.ends_with(".png")) {
    // Erases the picture wherever the holes are painted; their colour plays no part, only their
    // opacity. A JPEG has no transparency, so this is for PNG alone.
    whole.draw(drawHoles(art, scene, overlay), whole.bounds(), CAIRO_OPERATOR_DEST_OUT);
  }
  return encode(whole.cropped(scaled(overlay.box, kBakedScale)), overlay.resource);
}

}  // namespace

// The result refers into scenes and is valid only as long as that is.
const Scene& sceneOf(const Scenes& scenes, int view) {
  const auto scene = std::ranges::find(scenes, view, &Scene::view);
  if (scene == scenes.end()) fail("there is no view {}", view);
  return *scene;
}

Image drawState(const Art& art, const Scene& scene, const Shown& shown, float scale) {
  Drawing drawing = art.open(art.sourceOfView(scene.view));
  // Overlay boxes are in points of the screen, so a source of another size would be cut in the
  // wrong places.
  if (drawing.size() != engine::kScreenSize) fail("view {} is not the screen's size", scene.view);
  Image image = drawing.style(styleOfState(scene, shown)).render(scale);
  image.makeOpaque();
  return image;
}

Recipe viewRecipe(const Art& art, const Scene& scene) {
  // The style names each overlay of the scene, so adding or removing one changes the ingredients
  // even if the source stays the same.
  return {scene.resource,
          [&] { return art.fingerprint(art.sourceOfView(scene.view)) + styleOfState(scene, {}); },
          [&] { return encode(drawState(art, scene, {}, kBakedScale), scene.resource); }};
}

Recipe overlayRecipe(const Art& art, const Scene& scene, const Overlay& overlay) {
  // The box counts as well, since moving it changes the cut but neither the source nor the style.
  const auto ingredients = [&] {
    const auto [left, top, right, bottom] = overlay.box;
    return fmt::format("{} {} {} {} {} {}", art.fingerprint(art.sourceOfView(scene.view)),
                       styleOfState(scene, overlay.implied), left, top, right, bottom);
  };
  return {overlay.resource, ingredients, [&] { return makeOverlay(art, scene, overlay); }};
}

Recipes sceneRecipes(const Art& art, const Scenes& scenes) {
  Recipes recipes;
  // Both loops must go by reference: the recipes refer to these very objects, and a copy would be
  // gone before they run.
  for (const Scene& scene : scenes) {
    recipes.push_back(viewRecipe(art, scene));
    for (const Overlay& overlay : scene.overlays) {
      recipes.push_back(overlayRecipe(art, scene, overlay));
    }
  }
  return recipes;
}

}  // namespace bake
