/*
 * Draws a particle's birth values at random from its type, then moves, turns, fades and scales it
 * frame by frame until one of four ends is met. Each advance updates the numbers first and tests
 * for death next, so only a living particle's state reaches the picture. The type is held by
 * pointer and read on every advance, so it must outlive the particle and stay at its address.
 */
#include "gfx_particles/particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfx_particles {
namespace {

using engine::Point;

constexpr float kGravity = 980;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kSmallestBirthScale = 0.0001F;
constexpr float kSmallestScale = 0.001F;

// The y axis points down, hence the minus: 0 degrees gives (0, -1) and 90 gives (1, 0).
Point towards(float compassDegrees) {
  const float radians = compassDegrees * kRadiansPerDegree;
  return {std::sin(radians), -std::cos(radians)};
}

float compassAngleOf(Point direction) {
  return std::atan2(direction.x, -direction.y) / kRadiansPerDegree;
}

float draw(Varied value, engine::Random& random) {
  return value.start + random.upTo(value.variation);
}

Point birthOffset(const ParticleType& type, float emitterRotation, engine::Random& random) {
  if (type.shape == Shape::point) return {};
  if (type.shape == Shape::line) {
    return towards(emitterRotation + 90) * (random.upTo(2 * type.radius) - type.radius);
  }
  const Point direction = towards(random.upTo(360));
  return direction * (type.shape == Shape::ring ? type.radius : random.upTo(type.radius));
}

}  // namespace

Particle::Particle(const ParticleType& type, const engine::DisplayObject& emitter,
                   const engine::Handle& group, engine::Stage& stage, engine::Random& random)
    : type_(&type),
      image_(stage.addPicture(random.pick(type.pictures), type.size, {}).moveInto(group)),
      emitterScale_(emitter.scale.x),
      position_(emitter.position + birthOffset(type, emitter.rotation, random) * emitterScale_),
      rotation_(type.rotation.start +
                static_cast<float>(random.between(0, static_cast<int>(type.rotation.variation))) +
                (type.addsEmitterRotation ? emitter.rotation : 0)),
      alpha_(draw(type.alpha, random)),
      scale_(std::max(draw(type.scale, random), kSmallestBirthScale)) {
  // Taking off half the spread centres it on the emitter's rotation: a spread of 30 gives -15 to
  // 15 degrees.
  const float spread = random.upTo(type.directionSpread) - type.directionSpread / 2;
  velocity_ = towards(emitter.rotation + spread) * draw(type.speed, random);
  image_.setBlend(type.blend).setColor(type.color);
  show();
}

bool Particle::advance(float milliseconds) {
  const float seconds = milliseconds / 1000;
  age_ += milliseconds;
  // The floor of 0 keeps strong braking from reversing the particle: -2 a second over 600 ms would
  // give a factor of -0.2.
  velocity_ = velocity_ * std::max(0.0F, 1 + type_->speedChange * seconds);
  velocity_.y += type_->weight * kGravity * seconds;
  position_ = position_ + velocity_ * (seconds * emitterScale_);
  rotation_ =
      type_->facesTravel ? compassAngleOf(velocity_) : rotation_ + type_->rotationChange * seconds;
  alpha_ = std::min(alpha_ + type_->fade.at(age_) * seconds, 1.0F);
  scale_ = std::min(scale_ + type_->growth.at(age_) * seconds, type_->maximumScale);

  const bool left = type_->diesOutsideScreen && !engine::kScreen.contains(position_);
  // Alpha ends a particle only below 0, so a type may be born at 0 and fade in.
  if (left || age_ >= type_->lifeTime || alpha_ < 0 || scale_ < kSmallestScale) {
    kill();
    return false;
  }
  show();
  return true;
}

void Particle::show() const {
  const float size = scale_ * emitterScale_;
  image_.setPosition(position_).setRotation(rotation_).setAlpha(alpha_).setScale({size, size});
}

}  // namespace gfx_particles
