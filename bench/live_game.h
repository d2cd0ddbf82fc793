#pragma once

#include <optional>

#include "desktop/launch.h"
#include "desktop/mixer.h"
#include "main/shell/app.h"
#include "replay/commands.h"
#include "support/test_machine.h"

namespace bench {

// The game in a real window with the real mixer and save file, but on a virtual clock.
class LiveGame {
 public:
  // Past the start screens in the given state; without one, at the splash of a new game.
  explicit LiveGame(const std::optional<halden::GameState>& saved = {});

  void run(const std::string& replayCommand);
  void draw() { window_.present(engine_.frame()); }
  // What the game does in a player's pause after a tap.
  void pause() {
    window_.rest();
    window_.finishResting();
  }
  void nextFrame();

  engine::Engine& engine() { return engine_; }
  desktop::Window& window() { return window_; }
  const halden::GameState& game() const { return app_->game(); }

 private:
  struct NoLog : engine::Log {
    void print(std::string_view /*line*/) override {}
  };

  support::TemporaryDirectory documents_;
  desktop::Launch launch_;
  NoLog log_;
  desktop::Window window_;
  desktop::Mixer mixer_;
  headless::RecordingNetwork network_;
  headless::RecordingHost host_;
  engine::Engine engine_;
  std::optional<halden::App> app_;
};

// Play in the view with the tutorial over and the truck painted, so that nothing is in the way.
halden::GameState inView(halden::ViewId view);

double residentMiB();

}  // namespace bench
