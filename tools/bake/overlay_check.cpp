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

// The view as the game puts it together.
class Collage {
 public:
  Collage(const Art& art, const Scene& scene)
      : scene_(scene), plain_(drawState(art, scene, {}, kScale)) {
    for (const Overlay& overlay : scene.overlays) {
      cutOuts_.push_back(drawState(art, scene, overlay.implied, kScale).cropped(overlay.box));
    }
  }

  Image showing(const Shown& shown) const {
    Image image = plain_.cropped(plain_.bounds());
    for (std::size_t slot = 0; slot < cutOuts_.size(); ++slot) {
      const Overlay& overlay = scene_.overlays[slot];
      if (shown.contains(overlay.id)) image.draw(cutOuts_[slot], overlay.box);
    }
    return image;
  }

 private:
  const Scene& scene_;
  Image plain_;
  std::vector<Image> cutOuts_;
};

// A proof is a recipe that makes nothing, or fails.
Recipe proof(std::string name, std::function<std::string()> ingredients,
             const std::function<void()>& prove) {
  return {std::move(name), std::move(ingredients), [prove] {
            prove();
            return std::string();
          }};
}

void check(const Art& art, const Scene& scene, const Oven& oven) {
  const Collage collage(art, scene);
  for (const Overlay& overlay : scene.overlays) {
    const Image before = collage.showing(stateBefore(scene, overlay)).cropped(overlay.box);
    const Image after = collage.showing(overlay.implied).cropped(overlay.box);
    if (!difference(before, after)) fail("overlay {} changes nothing", overlay.id);
  }

  // The truck's front has nearly a hundred states, so these too are drawn side by side.
  Recipes proofs;
  const auto ingredients = [&] { return ingredientsOf(art, scene); };
  for (const Shown& shown : scene.states) {
    if (shown.empty()) continue;
    proofs.push_back(proof(fmt::format("overlays {}", shown), ingredients, [&] {
      const auto box = difference(collage.showing(shown), drawState(art, scene, shown, kScale));
      if (!box) return;
      fail("not as the state is drawn at x {} to {}, y {} to {}", box->left, box->right, box->top,
           box->bottom);
    }));
  }
  for (const auto& [state, reason] : oven.bakeAll(proofs)) fail("{}: {}", state, reason);
}

}  // namespace

Failures checkOverlays(const Art& art, const Scenes& scenes, const Oven& oven) {
  Recipes proofs;
  for (const Scene& scene : scenes) {
    if (scene.overlays.empty()) continue;
    proofs.push_back(proof(
        fmt::format("view {}", scene.view), [&] { return ingredientsOf(art, scene); },
        [&] { check(art, scene, oven); }));
  }
  return oven.bakeAll(proofs);
}

}  // namespace bake
