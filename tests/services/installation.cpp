/*
 * Puts the whole game together from the simulated machine, the real network layer and the
 * project's own settings, and plays it by taps. The machine and its documents outlive each Run, so
 * a test can save, start, quit and start again on the same data. Everything that looks at the game
 * needs a started run.
 */
#include "services/installation.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "main/state/save_format.h"
#include "support/package.h"

namespace support {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(PROJECT_DIR) / "assets";
constexpr const char* kSaveFile = "tqltruckgame.txt";

// Takes the machine's parts but puts in the real network and the settings' system information.
engine::Platform platformOf(TestMachine& machine, engine::Network& network,
                            const engine::SystemInfo& system) {
  return {machine.log, machine.graphics, machine.audio,
          network,     machine.host,     machine.platform().directories,
          system};
}

// The time of day follows the engine's timeline in whole seconds: after 4500 ms it is start + 4.
// The clock refers to this engine, which must stay where it is. It is returned so that the clock
// is set before the app is built.
engine::Engine& withClock(engine::Engine& engine, std::int64_t start) {
  engine.platform.now = [&engine, start] {
    return start + static_cast<std::int64_t>(engine.timeline.now() / 1000);
  };
  return engine;
}

}  // namespace

Installation::Run::Run(TestMachine& machine, const halden::Settings& settings)
    : network({.caFile = settings.caFile}),
      engine(platformOf(machine, network, settings.system)),
      app(withClock(engine, machine.timeOfDay), settings) {}

Installation::Installation() : settings(halden::loadSettings({kAssets / "settings.toml"})) {
  // The device id is the machine's, whatever the settings say.
  settings.system.deviceId = machine.system.deviceId;
  machine.resources = resources_.path();
  // Links suffice, as the game only needs to find the files under its resources.
  fs::create_directory_symlink(kAssets / "text", machine.resources / "text");
  fs::create_directory_symlink(kAssets / "data/carousel", machine.resources / "carousel");
}

void Installation::saveAt(halden::ViewId view,
                          const std::function<void(halden::GameState&)>& change) {
  halden::GameState game{.view = view};
  // Set before the change, so that a test can still put the tutorial back.
  game.flags.tutorStep = halden::tutor::over;
  if (change) change(game);
  writeFile(machine.documents.path() / kSaveFile, halden::encodeSave(game));
}

std::string Installation::savedGame() const {
  return engine::readFile(machine.documents.path() / kSaveFile).value_or("");
}

void Installation::start() {
  // The old run must be gone before the new one opens the same files; assigning alone would build
  // the new one first.
  quit();
  run_ = std::make_unique<Run>(machine, settings);
}

void Installation::startAndReachTitle() {
  start();
  settle();
  wait(4500);
}

void Installation::leaveStartScreens() {
  // How many screens there are is left open; 30 taps are the limit.
  for (int taps = 0; taps < 30 && game().state.flagShowSplashScreen; ++taps) tap({300, 400}, 3000);
  ASSERT_FALSE(game().state.flagShowSplashScreen);
}

void Installation::tap(engine::Point at, engine::Milliseconds pause) const {
  headless::tap(engine(), at);
  wait(pause);
}

void Installation::settle() const {
  // The network works in real time, hence the real sleep. While it is busy the game's clock stands
  // still, so a slow machine does not use up game time; after that 1 ms a round lets background
  // work be taken in.
  while (run_->network.isBusy() || engine().background.isBusy()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine().advance(run_->network.isBusy() ? 0 : 1);
  }
}

}  // namespace support
