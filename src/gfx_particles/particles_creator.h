#pragma once

#include "gfx_particles/particle_system.h"

// The game's ten particle types.
namespace gfx_particles::particleLoader {

void createFire(ParticleSystem& system);
void createRain(ParticleSystem& system);
void createElectric(ParticleSystem& system);

}  // namespace gfx_particles::particleLoader
