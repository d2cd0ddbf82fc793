#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/curl_network.h"
#include "main/shell/app.h"
#include "support/test_machine.h"

namespace support {

// The whole game on the real network layer, which can be started again on the same data.
class Installation {
 public:
  Installation();

  // Writes a saved game, past the tutorial, for the next start.
  void saveAt(halden::ViewId view, const std::function<void(halden::GameState&)>& change = {});
  std::string savedGame() const;

  // Ends the run before it, if there is one.
  void start();
  void quit() { run_.reset(); }
  void startAndReachTitle();
  void leaveStartScreens();

  engine::Engine& engine() const { return run_->engine; }
  const halden::GameState& game() const { return run_->app.game(); }
  std::string text(halden::TextId id) const { return run_->app.messages().getText(id); }
  std::vector<std::string> texts() const { return headless::look(engine()).texts; }
  std::vector<std::string> pictures() const { return picturesOn(engine()); }

  void tap(engine::Point at, engine::Milliseconds pause = 1000) const;
  void wait(engine::Milliseconds time) const { headless::wait(engine(), time); }
  // Until every request is answered and every package unpacked, however slow the machine.
  void settle() const;

  TestMachine machine;
  halden::Settings settings;

 private:
  struct Run {
    Run(TestMachine& machine, const halden::Settings& settings);

    desktop::CurlNetwork network;
    engine::Engine engine;
    halden::App app;
  };

  TemporaryDirectory resources_;
  std::unique_ptr<Run> run_;
};

}  // namespace support
