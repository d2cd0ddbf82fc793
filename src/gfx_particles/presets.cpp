/*
 * Turns a preset into a named emitter by looking up its recipe, choosing the display group and
 * attaching the emissions. Attaching needs the types to be registered first, and a new emitter
 * stays idle until it is started by name. A group that a later create replaces is kept until a
 * create finds it without children.
 */
#include "gfx_particles/presets.h"

namespace gfx_particles {
namespace {

enum class Home { newGroup, oneGroup, stage };

struct Recipe {
  Home home;
  engine::Point position;
  float rotation;
  std::vector<Emission> emissions;
};

// In milliseconds; the emitters loop, so after about 100 seconds the emission simply starts over.
constexpr float kEndless = 99999;

Recipe recipeOf(Preset preset) {
  switch (preset) {
    case Preset::particles_rain:
      return {
          Home::newGroup, {0, -30}, 170, {{"Rain", 20, kEndless}, {"RainDistance", 10, kEndless}}};
    case Preset::particles_rainysplats:
      return {Home::oneGroup, {0, -30}, 170, {{"ScreenDrops", 5, kEndless}}};
    case Preset::particles_splashes:
      return {Home::stage, {0, -30}, 0, {{"Splats", 25, kEndless}}};
    case Preset::particles_electric:
      return {Home::stage, {0, 0}, 0, {{"Arcs", 7, kEndless}}};
    case Preset::particles_sparks:
      return {Home::newGroup, {0, 0}, 305, {{"SparkParticles", 50, 200}}};
    case Preset::particles_fire:
      return {Home::newGroup, {30, 50}, 340, {{"Flame", 3, 8000, 50}, {"Smoke", 2, 8000, 50}}};
    case Preset::particles_smoke:
      return {Home::newGroup, {30, 50}, 340, {{"Smoke", 4, 8000, 50}}};
  }
  return {};
}

}  // namespace

void Presets::create(Preset preset, const std::string& emitterName) {
  const Recipe recipe = recipeOf(preset);
  engine::Handle& group = groups_[preset];
  if (recipe.home == Home::newGroup || (recipe.home == Home::oneGroup && !group)) {
    if (group) replaced_.push_back(group);
    group = stage_.addGroup();
  }
  system_.createEmitter(emitterName, recipe.position, recipe.rotation, true);
  // Presets whose home is the stage have an empty handle here, and their emitters stay in the
  // root.
  if (group) system_.moveInto(emitterName, group);
  for (const Emission& emission : recipe.emissions) system_.attach(emitterName, emission);
  removeEmptyReplacedGroups();
}

void Presets::removeEmptyReplacedGroups() {
  for (const engine::Handle& group : replaced_) {
    // Removing a group empties its handle, which lets the erase below drop it.
    if (group && group.get()->children.empty()) group.remove();
  }
  std::erase_if(replaced_, [](const engine::Handle& group) { return !group; });
}

}  // namespace gfx_particles
