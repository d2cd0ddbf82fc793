#pragma once

#include <cmath>
#include <numbers>

// Each curve maps the share of a tween's time to the share of its way.
namespace engine::easing {

using Curve = float (*)(float);

inline float linear(float t) {
  return t;
}

inline float inQuad(float t) {
  return t * t;
}

inline float outQuad(float t) {
  return t * (2 - t);
}

inline float inExpo(float t) {
  return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

inline float outElastic(float t) {
  constexpr float kPeriod = 0.3F;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

}  // namespace engine::easing
