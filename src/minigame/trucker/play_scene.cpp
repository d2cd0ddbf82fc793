/*
 * Runs one drive: a fixed timer advances fuel, distance and world, while every frame draws the
 * world a little ahead of the last step. The world reports contacts back through crash() and
 * refuel(), and both change the fuel through burnFuel(), which ends the run when the tank is
 * empty. After that the same timer lets the remaining cars drive away while the results fade in.
 */
#include "minigame/trucker/play_scene.h"

#include <algorithm>

namespace trucker {
namespace {

// The fuel only balances at this rate: a can gives 50 every 14 seconds, which cost 42.
constexpr engine::Milliseconds kStepTime = 1000.0 / 30;
constexpr engine::Milliseconds kFuelCanPeriod = 14'000;
constexpr engine::Milliseconds kNoisePeriod = 2000;

// In tenths, so that the sums are exact.
constexpr int kFullTank = 1000;
// One crash costs just as much, so the first one ends such a run.
constexpr int kDeveloperTank = 100;
constexpr int kFuelPerStep = 1;
constexpr int kFuelPerCrash = 100;
constexpr int kFuelPerCan = 500;

constexpr int kStepsPerMile = 10;
constexpr int kMilesPerSpeedUp = 20;

constexpr std::array kRoadNoises{Sound::fx1, Sound::fx2, Sound::fx3, Sound::fx4};

}  // namespace

// World, dashboard, truck and results are built in the order of their declaration, which puts the
// later ones above the road. The contact callbacks use members built after the world, which works
// because the world calls them only from its steps.
PlayScene::PlayScene(engine::Engine& engine, const Settings& settings, const engine::Handle& view)
    : engine_(engine),
      settings_(settings),
      world_(engine, settings, view,
             {.onCar = [this] { crash(); }, .onFuelCan = [this] { refuel(); }}),
      dashboard_(engine.stage, settings, view),
      truck_(engine, settings, view),
      results_(engine, settings, view),
      fuel_(settings.fastMiniGameOnDEVGas ? kDeveloperTank : kFullTank) {
  engine.scenes.layer().toFront();
  PlayScene::layOut();
  timers_.add(engine.timeline.every(kFuelCanPeriod, [this] { world_.spawnFuelCan(); }));
  timers_.add(engine.timeline.every(kNoisePeriod, [this] { makeRoadNoise(); }));
}

// The steps run on a timer, so that a run is the same on any display; frames only show them.
void PlayScene::enter() {
  engine_.scenes.removeOtherScenes();
  // Without this the first frames, drawn before any step, would measure their fraction from time
  // 0.
  lastStepAt_ = engine_.timeline.now();
  motion_.add(engine_.timeline.every(kStepTime, [this] { step(); }));
  motion_.add(engine_.timeline.onFrame([this](engine::Milliseconds) { show(); }));
  settings_.playSound(Sound::startup);
}

void PlayScene::exit() {
  truck_.stop();
  timers_.cancel();
  motion_.cancel();
  engine_.print("GAME: exitScene event");
}

void PlayScene::destroy() {
  engine_.print("GAME: destroying view");
}

void PlayScene::layOut() {
  world_.show(0);
  dashboard_.layOut();
  truck_.layOut();
  results_.layOut();
}

// The step that empties the tank still finishes as a driving step, so its distance counts: 1000
// steps on one full tank make 100 miles.
void PlayScene::step() {
  lastStepAt_ = engine_.timeline.now();
  if (isRunning()) {
    burnFuel(kFuelPerStep);
    driveOn();
    world_.step(truck_.position());
  } else {
    world_.stepAtStandstill();
    if (!world_.hasCars()) motion_.cancel();
  }
}

void PlayScene::show() const {
  // The part of a step that has passed since the last one: about 16.7 ms of 33.3 give 0.5.
  const auto fraction = static_cast<float>((engine_.timeline.now() - lastStepAt_) / kStepTime);
  isRunning() ? world_.show(fraction) : world_.showAtStandstill(fraction);
}

// A negative amount refuels, and the clamp caps it: 700 plus a can of 500 becomes 1000. The check
// before the change keeps an empty tank empty, so a can touched in the final step does not revive
// the run and endRun() runs once.
void PlayScene::burnFuel(int amount) {
  if (!isRunning()) return;
  fuel_ = std::clamp(fuel_ - amount, 0, kFullTank);
  dashboard_.showFuel(static_cast<float>(fuel_) / kFullTank);
  if (!isRunning()) endRun();
}

void PlayScene::driveOn() {
  ++steps_;
  if (steps_ % kStepsPerMile == 0) dashboard_.showDistance(steps_ / kStepsPerMile);
  if (steps_ % (kStepsPerMile * kMilesPerSpeedUp) == 0) world_.speedUp();
}

void PlayScene::crash() {
  // A car reports contact at each step while it is in reach; this keeps one crash from being
  // charged again while the truck blinks.
  if (truck_.isBlinking()) return;
  burnFuel(kFuelPerCrash);
  settings_.playSound(Sound::tires);
  truck_.blink();
}

void PlayScene::refuel() {
  burnFuel(-kFuelPerCan);
  settings_.playSound(Sound::fuelup);
}

void PlayScene::makeRoadNoise() const {
  const int roll = engine_.random.between(1, 100);
  // Rolls 1 to 59 make a noise, so about four times in ten there is none. The same roll picks it:
  // 59 % 4 is 3, which is fx4.
  if (roll < 60) settings_.playSound(kRoadNoises[roll % kRoadNoises.size()]);
}

void PlayScene::endRun() {
  truck_.stop();
  // motion_ is left running, since the cars still have to leave; step() cancels it after the last
  // one.
  timers_.cancel();
  settings_.playSound(Sound::over);
  results_.dropCurtain([this] { results_.show(steps_ / kStepsPerMile); });
}

}  // namespace trucker
