/*
 * Runs two kinds of rain: a master emitter shared by the views in kRainViews, and small emitters
 * tied to single views through weatherTable. On a change of view, cleanupParticles drops what the
 * last view owned, turnWeatherOffandONBasedOnLocation sets isRaining from the new view, and
 * createParticles reads that flag, so it must come after. activeParticles_ carries the per-view
 * emitter names from creation to cleanup.
 */
#include "main/ambience/weather.h"

#include <algorithm>

#include "gfx_particles/particles_creator.h"

namespace halden {
namespace {

using gfx_particles::Preset;

// One emitter serves all of these views, so the rain goes on from one to the next.
constexpr ViewId kRainViews[] = {1, 2, 33, 34, 46, 47, 48, 115, 116, 159};
constexpr const char* kMasterRain = "masterRain";
constexpr engine::Point kMasterRainPosition{450, -50};

// An effect that belongs to one view.
struct WeatherRow {
  int key;  // names its emitter
  ViewId viewID;
  engine::Point position;
  float scale;
  float alpha = 0.7;
  Preset preset = Preset::particles_rain;
  Flag playIfThisFlagTrue = &Flags::isBarelyRaining;
};

// Rows stop at the scale, so the rest take their defaults: {5, 45, ...} gets alpha 0.7, the rain
// preset and isBarelyRaining as its condition. Keys must differ, since two equal ones in a view
// would share a name.
constexpr WeatherRow weatherTable[] = {
    {5, 45, {540, 50}, 0.3},     //
    {12, 16, {1000, 250}, 0.1},  //
    {13, 26, {780, 100}, 0.2},   //
    {14, 19, {130, 140}, 0.12},  //
    {15, 22, {940, 230}, 0.15},  //
    {16, 112, {0, 0}, 0.2},      //
    {17, 20, {880, 250}, 0.16},  //
    {19, 109, {512, 555}, 0.08},
};

}  // namespace

Weather::Weather(engine::Engine& engine, GameState& game)
    : game_(game), system_(engine), presets_(engine.stage, system_) {
  gfx_particles::particleLoader::createFire(system_);
  gfx_particles::particleLoader::createRain(system_);
  gfx_particles::particleLoader::createElectric(system_);
}

bool Weather::willRainInThisView() const {
  return std::count(std::begin(kRainViews), std::end(kRainViews), game_.view) > 0;
}

void Weather::turnWeatherOffandONBasedOnLocation() {
  game_.flags.isRaining = willRainInThisView();
}

void Weather::cleanupParticles() {
  for (const auto& [name, preset] : activeParticles_) system_.deleteEmitter(name);
  activeParticles_.clear();
  // Tests the view, not isRaining, which may still hold the last view's answer. From 33 to 34 the
  // master emitter runs on; from 2 to 45 it is stopped and cleared.
  if (willRainInThisView()) return;
  system_.stop(kMasterRain);
  system_.clearParticles(kMasterRain);
}

void Weather::createParticles() {
  if (game_.flags.isRaining && !system_.isActive(kMasterRain)) {
    presets_.create(Preset::particles_rain, kMasterRain);
    system_.place(kMasterRain, kMasterRainPosition, 1);
    system_.start(kMasterRain);
  }
  for (const WeatherRow& row : weatherTable) {
    if (row.viewID != game_.view || !(game_.flags.*row.playIfThisFlagTrue)) continue;
    const std::string name = std::to_string(row.key);
    activeParticles_[name] = row.preset;
    presets_.create(row.preset, name);
    // Alpha is set on the preset's group, not on the emitter, so rows of one view that share a
    // preset end up with the last value written.
    presets_.group(row.preset).setAlpha(row.alpha);
    system_.place(name, row.position, row.scale);
    system_.start(name);
  }
}

void Weather::bringParticlesToFront() {
  for (const auto& [name, preset] : activeParticles_) presets_.group(preset).toFront();
  presets_.group(Preset::particles_rain).toFront();
}

}  // namespace halden
