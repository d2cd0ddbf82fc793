#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "gfx_particles/particle.h"

namespace gfx_particles {

struct Emission {
  std::string type;
  float rate = 0;      // particles a second
  float duration = 0;  // milliseconds
  float delay = 0;
};

// Named types and named emitters. A name in use, or one that names nothing, is refused with a log
// line and changes nothing. It asks for frames only while something emits or lives.
class ParticleSystem {
 public:
  explicit ParticleSystem(engine::Engine& engine) : engine_(engine) {}
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;
  ~ParticleSystem() { frames_.cancel(); }

  void createType(const std::string& name, const ParticleType& type);

  void createEmitter(const std::string& name, engine::Point at, float rotation, bool loops);
  void attach(const std::string& name, const Emission& emission);
  // Particles are drawn in the group that holds their emitter when they are born.
  void moveInto(const std::string& name, const engine::Handle& group);
  void place(const std::string& name, engine::Point at, float scale);
  void start(const std::string& name);
  void stop(const std::string& name);
  void clearParticles(const std::string& name);
  void deleteEmitter(const std::string& name);
  bool isActive(const std::string& name);

  // Forgets every particle, emitter and type.
  void cleanUp();

 private:
  struct Attachment {
    Emission emission;
    float owed = 0;  // the fraction of a particle that carries over
  };

  struct Emitter {
    engine::Handle object;
    engine::Handle group;
    bool loops = false;
    bool active = false;
    float age = 0;
    std::vector<Attachment> attachments;
    std::vector<Particle> particles;
  };

  Emitter* find(const std::string& name);
  void animate(float milliseconds);
  void emit(Emitter& emitter, float milliseconds);

  engine::Engine& engine_;
  std::map<std::string, ParticleType> types_;
  std::map<std::string, Emitter> emitters_;
  engine::Task frames_;
};

}  // namespace gfx_particles
