#include "bake/overlay_check.h"

#include <fmt/ranges.h>

#include "bake/views.h"

namespace bake {
namespace {

// One pixel to the point is enough to find a change that strays out of its box.
constexpr float kScale = 1;

std::string ingredientsOf(const Art& art, const Scene& scene) {
  std::string all = fmt::format("{}", scene.states);
  for (const Overlay& overlay : scene.overlays) {
    all += overlayRecipe(art, scene, overlay).ingredients();
  }
  return all;
}

// The state just before the overlay appears: what it implies, less those that come with it.
Shown stateBefore(const Scene& scene, const Overlay& overlay) {
  Shown before = overlay.implied;
  for (const Overlay& other : scene.overlays) {
    if (other.implied.contains(overlay.id)) before.erase(other.id);
  }
  return before;
}

void check(const Art& art, const Scene& scene) {
  const Image plain = drawState(art, scene, {}, kScale);
  std::map<int, Image> cutOuts;
  for (const Overlay& overlay : scene.overlays) {
    Image cutOut = drawState(art, scene, overlay.implied, kScale).cropped(overlay.box);
    const Shown before = stateBefore(scene, overlay);
    const Image unchanged = before.empty()
                                ? plain.cropped(overlay.box)
                                : drawState(art, scene, before, kScale).cropped(overlay.box);
    if (!difference(cutOut, unchanged)) fail("overlay {} changes nothing", overlay.id);
    cutOuts.emplace(overlay.id, std::move(cutOut));
  }

  for (const Shown& shown : scene.states) {
    if (shown.empty()) continue;
    Image pasted = plain.cropped(plain.bounds());
    for (const Overlay& overlay : scene.overlays) {
      if (shown.contains(overlay.id)) pasted.draw(cutOuts.at(overlay.id), overlay.box);
    }
    if (const auto box = difference(pasted, drawState(art, scene, shown, kScale))) {
      fail("overlays {} laid on the view differ from its drawing at x {} to {}, y {} to {}", shown,
           box->left, box->right, box->top, box->bottom);
    }
  }
}

}  // namespace

Failures checkOverlays(const Art& art, const Scenes& scenes, const Oven& oven) {
  Recipes proofs;
  for (const Scene& scene : scenes) {
    if (scene.overlays.empty()) continue;
    const auto ingredients = [&] { return ingredientsOf(art, scene); };
    const auto prove = [&] {
      check(art, scene);
      return std::string();
    };
    proofs.push_back({fmt::format("view {}", scene.view), ingredients, prove});
  }
  return oven.bakeAll(proofs);
}

}  // namespace bake
