/*
 * Runs the particle system on a simulated engine in frames of 10 ms and judges it by what the
 * stage would draw. Most tests use one type, "dot", on one emitter, "spout", with numbers chosen
 * so that the count or position can be worked out by hand. The last one plays the presets over the
 * types that the loaders register.
 */
#include <gmock/gmock.h>

#include "gfx_particles/particles_creator.h"
#include "gfx_particles/presets.h"
#include "support/test_machine.h"

namespace gfx_particles {
namespace {

struct ParticlesTest : testing::Test {
  // The rate is per second, the duration and delay are in milliseconds. A rate of 100 for 10 ms
  // therefore gives a single particle. The type and the emitter must exist before attach can join
  // them.
  void emit(ParticleType type, float rate, float duration, float delay = 0, bool loops = false) {
    type.pictures = {"dot.png"};
    system.createType("dot", type);
    system.createEmitter("spout", {500, 300}, 90, loops);
    system.attach("spout", {"dot", rate, duration, delay});
    system.start("spout");
  }
  // Calls add up on one clock, and after(0) reads the stage without a frame.
  engine::DrawList after(int milliseconds) {
    for (int time = 0; time < milliseconds; time += 10) engine.advance(10);
    return engine.stage.drawList();
  }

  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  ParticleSystem system{engine};
  Presets presets{engine.stage, system};
};

TEST_F(ParticlesTest, EmitsFromDelayToEndAndThenAsksForNoFrames) {
  // At 1000 ms the emitter has run for 500 ms: 10.5 * 0.5 = 5.25, so 5 dots. It ends at 1500 ms
  // with 10, and the last of them is gone by 3500 ms.
  emit({.lifeTime = 2000}, 10.5, 1000, 500);
  EXPECT_EQ(after(500).size(), 0);
  EXPECT_EQ(after(500).size(), 5);
  EXPECT_EQ(after(1000).size(), 10);
  EXPECT_FALSE(system.isActive("spout"));
  EXPECT_EQ(after(1600).size(), 0);
  EXPECT_EQ(engine.timeline.quietTime(), std::nullopt);
}

TEST_F(ParticlesTest, LoopsUntilStoppedAndLivesUntilCleared) {
  // Each round is 50 ms of delay and 50 ms of emission with 5 dots, so ten rounds in a second make
  // 50. They outlive the stop, as each has 9000 ms to live.
  emit({.lifeTime = 9000}, 100, 50, 50, true);
  EXPECT_EQ(after(1000).size(), 50);
  system.stop("spout");
  EXPECT_EQ(after(1000).size(), 50);
  system.clearParticles("spout");
  EXPECT_EQ(after(0).size(), 0);
}

TEST_F(ParticlesTest, MovesFadesAndGrowsAtTheEmittersScale) {
  emit({.speed = {200, 0},
        .weight = 0.1,
        .facesTravel = true,
        .alpha = {0, 0},
        .fade = {4, -1, 500},
        .growth = {5},
        .maximumScale = 3,
        .lifeTime = 5000},
       100, 10);
  system.place("spout", {100, 300}, 0.5);
  // The dot is born in the first frame, so its age here is one second.
  const engine::DrawItem dot = after(1010).at(0);
  EXPECT_NEAR(dot.centre.x, 100 + 200 * 0.5, 1);
  EXPECT_NEAR(dot.centre.y, 300 + 49 * 0.5, 1);
  // It moves 200 across and, by its weight, 98 down per second by now. That slopes 26 degrees
  // below the horizontal, and 90 degrees of rotation is level.
  EXPECT_NEAR(dot.rotation, 116, 1);
  // Alpha climbs from 0 by 4 a second, stops at 1, and falls by 1 a second once the dot is 500 ms
  // old: half is left at 1000 ms, nothing at 1500.
  EXPECT_NEAR(dot.color.alpha, 0.5, 0.02);
  // Growth of 5 a second would pass the maximum scale of 3, which holds it. The emitter's 0.5
  // comes on top.
  EXPECT_FLOAT_EQ(dot.size.width, 16 * 3 * 0.5);
  after(600);
  EXPECT_EQ(engine.stage.objectCount(), 1) << "faded out, and only the emitter is left";
}

TEST_F(ParticlesTest, DiesOnLeavingTheScreen) {
  emit({.speed = {1000, 0}, .lifeTime = 5000}, 100, 10);
  // From x = 500 at 1000 a second the dot is near 990 now and near 1090 after the next 100 ms,
  // past the right edge and long before its life ends.
  EXPECT_EQ(after(500).size(), 1);
  after(100);
  EXPECT_EQ(engine.stage.objectCount(), 1);
}

TEST_F(ParticlesTest, DuplicatesAndUnknownNamesAreRefusedWithoutChange) {
  emit({.size = {20, 20}}, 100, 10);
  system.createType("dot", {});
  system.createEmitter("spout", {}, 0, true);
  // Had this been taken, hundreds of dots would follow instead of one.
  system.attach("spout", {"dot", 1000, 1000});
  system.attach("spout", {"unknown", 1000, 1000});
  EXPECT_FALSE(system.isActive("unknown"));
  // One line for each of the four refused calls and one for the question about an unknown emitter.
  EXPECT_EQ(machine.log.lines.size(), 5);
  const engine::DrawList dots = after(500);
  ASSERT_EQ(dots.size(), 1);
  EXPECT_EQ(dots[0].centre, (engine::Point{500, 300}));
  EXPECT_EQ(dots[0].size.width, 20);
}

TEST_F(ParticlesTest, EveryPresetShowsSomethingAndLeavesNothingToPileUp) {
  particleLoader::createFire(system);
  particleLoader::createRain(system);
  particleLoader::createElectric(system);
  using enum Preset;
  for (const Preset preset :
       {particles_rain, particles_rainysplats, particles_splashes, particles_electric,
        particles_sparks, particles_fire, particles_smoke}) {
    const std::size_t before = engine.stage.objectCount();
    for (int visit = 0; visit < 3; ++visit) {
      // The name is free again on each visit because deleteEmitter gave it back.
      presets.create(preset, "effect");
      system.place("effect", engine::kScreenCentre, 0.5);
      system.start("effect");
      EXPECT_FALSE(after(700).empty()) << static_cast<int>(preset);
      system.deleteEmitter("effect");
    }
    // What three visits leave behind may not grow with their number.
    EXPECT_LE(engine.stage.objectCount(), before + 1);
  }
  // Refusals are logged, so a preset that names an unregistered type would show here.
  EXPECT_THAT(machine.log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace gfx_particles
