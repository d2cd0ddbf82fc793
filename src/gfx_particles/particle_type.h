#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace gfx_particles {

// A start value plus a random amount up to the variation.
struct Varied {
  float start = 0;
  float variation = 0;
};

// A change per second: `in` until the delay, then `out`, unless that is 0.
struct Ramp {
  float in = 0;
  float out = 0;
  float outDelay = 0;  // milliseconds after birth

  float at(float age) const { return age < outDelay || out == 0 ? in : out; }
};

enum class Shape { point, line, ring, disc };

// Angles are compass degrees: 0 is up and 90 right. Speeds are in points a second.
struct ParticleType {
  std::vector<std::string> pictures;  // each particle takes one at random
  engine::Size size{16, 16};
  Varied speed;
  float speedChange = 0;
  float directionSpread = 0;
  float weight = 0;  // times gravity; below 0 it rises
  Varied rotation;
  bool addsEmitterRotation = true;
  float rotationChange = 0;
  bool facesTravel = false;
  Varied alpha{1, 0};
  Ramp fade;
  Varied scale{1, 0};
  Ramp growth;
  float maximumScale = std::numeric_limits<float>::max();
  Shape shape = Shape::point;
  float radius = 0;
  bool diesOutsideScreen = true;
  float lifeTime = 1000;
  engine::Blend blend = engine::Blend::normal;
  engine::Color color;
};

}  // namespace gfx_particles
