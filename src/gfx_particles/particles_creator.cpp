/*
 * Registers the particle types by name, each as a set of numbers from which Particle works out
 * motion and fading. The presets attach types by these names, so a create function has to run
 * before a preset that uses its types, and again after cleanUp. Calling one twice only logs, since
 * a taken name is refused. For many of the types the fade, not lifeTime, decides when a particle
 * dies.
 */
#include "gfx_particles/particles_creator.h"

namespace gfx_particles::particleLoader {
namespace {

using engine::Blend;

// "flame12" becomes gfx_particles/flame12.png. All pictures of a type are drawn at that type's one
// size.
std::vector<std::string> pictures(std::initializer_list<std::string> names) {
  std::vector<std::string> files;
  for (const std::string& name : names) files.push_back("gfx_particles/" + name + ".png");
  return files;
}

}  // namespace

void createFire(ParticleSystem& system) {
  // Alpha climbs from 0 to its cap of 1 in about 286 ms and falls at 3 a second from 500 ms, so a
  // flame is gone at about 833 ms, well before its lifeTime.
  system.createType("Flame",
                    {.pictures = pictures({"flame12", "flame13", "flame14", "flame15", "flame8"}),
                     .size = {82, 128},
                     .speed = {75, 0},
                     .directionSpread = 30,
                     .weight = -0.3,
                     .alpha = {0, 0},
                     .fade = {3.5, -3, 500},
                     .scale = {0.5, 0.3},
                     .growth = {3},
                     .diesOutsideScreen = false,
                     .lifeTime = 6000,
                     .blend = Blend::add});
  // Alpha goes from 0.1 to 0.82 in the first 2400 ms and then falls at 1.5 a second, which ends a
  // puff after about 2950 ms.
  system.createType("Smoke", {.pictures = pictures({"smoke4", "smoke5"}),
                              .size = {128, 128},
                              .speed = {150, 0},
                              .directionSpread = 60,
                              .weight = -0.1,
                              .rotation = {-30, 360},
                              .rotationChange = -30,
                              .alpha = {0.1, 0},
                              .fade = {0.3, -1.5, 2400},
                              .scale = {0.2, 0.5},
                              .growth = {1},
                              .diesOutsideScreen = false,
                              .lifeTime = 4000,
                              .blend = Blend::screen});
}

void createRain(ParticleSystem& system) {
  const ParticleType rain{.pictures = pictures({"rain"}),
                          .size = {256, 256},
                          .speed = {800, 200},
                          .directionSpread = 10,
                          .facesTravel = true,
                          .fade = {5, -0.75, 500},
                          .scale = {0.5, 0.3},
                          .growth = {1},
                          .shape = Shape::line,
                          .radius = 450,
                          .diesOutsideScreen = false,
                          .lifeTime = 1500,
                          .blend = Blend::screen,
                          .color = {0.39, 0.39, 0.49}};
  // A change to rain reaches these drops too, unless it is overridden here. Born at alpha 0, they
  // need the fade-in of 5 a second and are opaque after 200 ms.
  ParticleType distant = rain;
  distant.speed = {500, 150};
  distant.alpha = {0, 0};
  distant.scale = {0.3, 0.25};
  distant.radius = 400;

  system.createType("Rain", rain);
  system.createType("RainDistance", distant);
  // With no speed or weight a splat grows where it was born. Alpha peaks at 250 ms and has run out
  // by about 540 ms.
  system.createType("Splats", {.pictures = pictures({"water_splat1"}),
                               .size = {64, 16},
                               .alpha = {0.25, 0.25},
                               .fade = {1.5, -3, 250},
                               .scale = {0.05, 0.05},
                               .growth = {1},
                               .maximumScale = 0.5,
                               .shape = Shape::disc,
                               .radius = 250});
  // Scale meets its maximum of 1.75 within about 175 ms, while alpha holds its birth value until
  // 2500 ms.
  system.createType("ScreenDrops", {.pictures = pictures({"drops1", "drops2", "drops3"}),
                                    .size = {128, 128},
                                    .speed = {5, 45},
                                    .rotation = {0, 360},
                                    .alpha = {0.3, 0.2},
                                    .fade = {0, -1, 2500},
                                    .scale = {0.01, 0.1},
                                    .growth = {10},
                                    .maximumScale = 1.75,
                                    .shape = Shape::disc,
                                    .radius = 550,
                                    .lifeTime = 3000});
}

void createElectric(ParticleSystem& system) {
  // The delay of 0 puts the fade of -2 a second in force from birth, so an arc born at alpha 0.5
  // to 0.75 lasts 250 to 375 ms.
  system.createType(
      "Arcs",
      {.pictures = pictures({"electric_arc6", "electric_arc5", "electric_arc4", "electric_arc3",
                             "electric_arc2", "electric_arc1", "electric_arc0", "electric_arc"}),
       .size = {256, 128},
       .directionSpread = 45,
       .weight = -0.5,
       .addsEmitterRotation = false,
       .alpha = {0.5, 0.25},
       .fade = {4, -2, 0},
       .scale = {0.75, 0},
       .growth = {0.5},
       .shape = Shape::ring,
       .radius = 75,
       .lifeTime = 4000,
       .blend = Blend::add});
  // Sparks leave up to 65 degrees either side of the emitter's rotation, and the weight pulls them
  // down at 1176 points a second squared.
  system.createType("SparkParticles", {.pictures = pictures({"spark"}),
                                       .size = {8, 32},
                                       .speed = {450, 150},
                                       .directionSpread = 130,
                                       .weight = 1.2,
                                       .facesTravel = true,
                                       .fade = {0, -1, 250},
                                       .scale = {0.3, 0.3},
                                       .lifeTime = 1500,
                                       .blend = Blend::add,
                                       .color = {1, 0.78, 0.39}});
  // Alpha peaks at 0.875 after 250 ms and is gone by about 690 ms, while the scale shrinks by 1 a
  // second from birth.
  system.createType("Flash", {.pictures = pictures({"flare"}),
                              .size = {128, 128},
                              .directionSpread = 360,
                              .rotation = {0, 20},
                              .addsEmitterRotation = false,
                              .alpha = {0, 0},
                              .fade = {3.5, -2, 250},
                              .scale = {2, 0.5},
                              .growth = {1.5, -1, 0},
                              .shape = Shape::ring,
                              .radius = 75,
                              .diesOutsideScreen = false,
                              .lifeTime = 3000,
                              .blend = Blend::add});
  // A speedChange of -2 takes about 3 percent off the speed in a 16 ms frame. Alpha peaks near
  // 0.19 at 750 ms and lasts until about 1125 ms.
  system.createType("Smoke2", {.pictures = pictures({"smoke4"}),
                               .size = {256, 256},
                               .speed = {15, 25},
                               .speedChange = -2,
                               .weight = -0.1,
                               .rotation = {0, 360},
                               .rotationChange = 20,
                               .alpha = {0, 0},
                               .fade = {0.25, -0.5, 750},
                               .scale = {0.2, 0.2},
                               .growth = {0.5},
                               .shape = Shape::ring,
                               .radius = 15,
                               .diesOutsideScreen = false,
                               .lifeTime = 3000,
                               .blend = Blend::screen});
}

}  // namespace gfx_particles::particleLoader
