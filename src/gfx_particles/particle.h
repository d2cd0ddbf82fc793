#pragma once

#include "engine/random.h"
#include "engine/stage.h"
#include "gfx_particles/particle_type.h"

namespace gfx_particles {

class Particle {
 public:
  // Born from the emitter's position, rotation and scale, and drawn in its group.
  Particle(const ParticleType& type, const engine::DisplayObject& emitter,
           const engine::Handle& group, engine::Stage& stage, engine::Random& random);

  // False once it has died, which takes it off the stage.
  bool advance(float milliseconds);
  void kill() const { image_.remove(); }

 private:
  void show() const;

  const ParticleType* type_;
  engine::Handle image_;
  float emitterScale_;
  engine::Point position_;
  engine::Point velocity_;
  float rotation_;
  float alpha_;
  float scale_;
  float age_ = 0;
};

}  // namespace gfx_particles
