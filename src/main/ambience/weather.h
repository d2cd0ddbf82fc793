#pragma once

#include <map>
#include <string>

#include "gfx_particles/presets.h"
#include "main/state/game_state.h"

namespace halden {

// Full rain out of doors, and a patch of it where an indoor view has an opening.
class Weather {
 public:
  Weather(engine::Engine& engine, GameState& game);

  // At a change of view: before the new view is drawn, and after.
  void cleanupParticles();
  void turnWeatherOffandONBasedOnLocation();
  void createParticles();

  void bringParticlesToFront();

 private:
  bool willRainInThisView() const;

  GameState& game_;
  gfx_particles::ParticleSystem system_;
  gfx_particles::Presets presets_;
  std::map<std::string, gfx_particles::Preset> activeParticles_;  // by emitter name
};

}  // namespace halden
