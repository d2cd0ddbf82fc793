/*
 * Runs all emitters from one frame callback, which start requests and animate cancels once no
 * emitter is active and no particle lives. Each frame first ages the living particles and then
 * lets active emitters add new ones, so a newborn is not advanced until the next frame. Types have
 * to be created before they are attached, and have to outlast the particles that point to them.
 */
#include "gfx_particles/particle_system.h"

#include <algorithm>
#include <utility>

namespace gfx_particles {

void ParticleSystem::createType(const std::string& name, const ParticleType& type) {
  if (!types_.try_emplace(name, type).second) {
    engine_.print("PARTICLES: There is a type named " + name + " already.");
  }
}

void ParticleSystem::createEmitter(const std::string& name, engine::Point at, float rotation,
                                   bool loops) {
  if (emitters_.contains(name)) {
    return engine_.print("PARTICLES: There is an emitter named " + name + " already.");
  }
  emitters_[name] = {engine_.stage.addGroup(at).setRotation(rotation), engine_.stage.root(), loops};
}

ParticleSystem::Emitter* ParticleSystem::find(const std::string& name) {
  const auto found = emitters_.find(name);
  if (found != emitters_.end()) return &found->second;
  engine_.print("PARTICLES: There is no emitter named " + name + ".");
  return nullptr;
}

void ParticleSystem::attach(const std::string& name, const Emission& emission) {
  Emitter* emitter = find(name);
  if (!emitter) return;
  const bool attached =
      std::any_of(emitter->attachments.begin(), emitter->attachments.end(),
                  [&](const Attachment& other) { return other.emission.type == emission.type; });
  if (attached || !types_.contains(emission.type)) {
    return engine_.print("PARTICLES: " + emission.type + " is unknown, or on " + name +
                         " already.");
  }
  emitter->attachments.push_back({emission});
}

void ParticleSystem::moveInto(const std::string& name, const engine::Handle& group) {
  if (Emitter* emitter = find(name)) {
    emitter->object.moveInto(group);
    emitter->group = group;
  }
}

// Only particles born later take the new place and scale, as each copies them at birth.
void ParticleSystem::place(const std::string& name, engine::Point at, float scale) {
  if (Emitter* emitter = find(name)) emitter->object.setPosition(at).setScale({scale, scale});
}

// Starting an active emitter again rewinds its age but keeps its living particles and the owed
// fractions.
void ParticleSystem::start(const std::string& name) {
  Emitter* emitter = find(name);
  if (!emitter) return;
  emitter->active = true;
  emitter->age = 0;
  if (frames_.isRunning()) return;
  frames_ = engine_.timeline.onFrame(
      [this](engine::Milliseconds elapsed) { animate(static_cast<float>(elapsed)); });
}

void ParticleSystem::stop(const std::string& name) {
  if (Emitter* emitter = find(name)) emitter->active = false;
}

void ParticleSystem::clearParticles(const std::string& name) {
  Emitter* emitter = find(name);
  if (!emitter) return;
  // Dropping a Particle does not take its picture off the stage, so each is killed first.
  for (const Particle& particle : emitter->particles) particle.kill();
  emitter->particles.clear();
}

void ParticleSystem::deleteEmitter(const std::string& name) {
  const Emitter* emitter = find(name);
  if (!emitter) return;
  clearParticles(name);
  emitter->object.remove();
  emitters_.erase(name);
}

bool ParticleSystem::isActive(const std::string& name) {
  const Emitter* emitter = find(name);
  return emitter && emitter->active;
}

// Emitters go before types because their particles point into types_. The name is copied since
// deleteEmitter erases the key it came from.
void ParticleSystem::cleanUp() {
  while (!emitters_.empty()) deleteEmitter(std::string(emitters_.begin()->first));
  types_.clear();
}

void ParticleSystem::animate(float milliseconds) {
  bool busy = false;
  for (auto& entry : emitters_) {
    Emitter& emitter = entry.second;
    std::vector<Particle> survivors;
    for (Particle& particle : emitter.particles) {
      if (particle.advance(milliseconds)) survivors.push_back(std::move(particle));
    }
    emitter.particles = std::move(survivors);
    if (emitter.active && emitter.object) emit(emitter, milliseconds);
    busy |= emitter.active || !emitter.particles.empty();
  }
  if (!busy) frames_.cancel();
}

void ParticleSystem::emit(Emitter& emitter, float milliseconds) {
  const float from = emitter.age;
  emitter.age += milliseconds;
  bool finished = true;
  for (auto& [emission, owed] : emitter.attachments) {
    const float end = emission.delay + emission.duration;
    // The part of this frame inside the emission's window, negative when the frame lies outside:
    // with a delay of 50, a frame from 48 to 64 ms counts 14 ms.
    const float emitting = std::min(emitter.age, end) - std::max(from, emission.delay);
    owed += emission.rate * std::max(emitting, 0.0F) / 1000;
    // At 20 a second a 16 ms frame owes 0.32, so the fourth frame reaches 1.28, makes one particle
    // and carries 0.28 over.
    while (owed >= 1) {
      emitter.particles.emplace_back(types_.at(emission.type), *emitter.object.get(), emitter.group,
                                     engine_.stage, engine_.random);
      --owed;
    }
    finished &= emitter.age >= end;
  }
  // This is reached when the window that ends last has passed; a looping emitter starts over from
  // age 0, others stop.
  if (finished) {
    emitter.active = emitter.loops;
    emitter.age = 0;
  }
}

}  // namespace gfx_particles
