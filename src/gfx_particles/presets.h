#pragma once

#include <map>
#include <string>
#include <vector>

#include "gfx_particles/particle_system.h"

namespace gfx_particles {

enum class Preset {
  particles_rain,
  particles_rainysplats,
  particles_splashes,
  particles_electric,
  particles_sparks,
  particles_fire,
  particles_smoke,
};

// Ready-made emitters, and the display group of each kind.
class Presets {
 public:
  Presets(engine::Stage& stage, ParticleSystem& system) : stage_(stage), system_(system) {}

  // Makes a looping emitter that has yet to be started. One that exists is only put into the group.
  void create(Preset preset, const std::string& emitterName);
  // The group of the latest `create`; empty for a preset that draws on the stage itself.
  engine::Handle group(Preset preset) { return groups_[preset]; }

 private:
  void removeEmptyReplacedGroups();

  engine::Stage& stage_;
  ParticleSystem& system_;
  std::map<Preset, engine::Handle> groups_;
  std::vector<engine::Handle> replaced_;
};

}  // namespace gfx_particles
