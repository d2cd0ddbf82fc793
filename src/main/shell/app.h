#pragma once

#include "main/ambience/weather.h"
#include "main/progress/play.h"
#include "main/shell/online_services.h"
#include "main/shell/start_screens.h"
#include "main/state/save_file.h"

namespace halden {

// One running game. Once made it shows the splash and waits for the engine's events. The engine
// must not be driven after the game is gone.
class App : private Shell {
 public:
  App(engine::Engine& engine, Settings settings);

  const GameState& game() const { return game_; }
  const Messages& messages() const { return messages_; }

 private:
  void displayImages() override;
  void saveGame() override;
  void processFullGameReset() override;

  void drawScreen();
  std::vector<engine::Foreseen> picturesAheadOf(bool inPlay) const;
  bool isScreenTaken();
  void drawPlay();
  void raiseOverView();
  void resetGame();

  // In the order of the start-up: display objects lie in the order in which they are made.
  engine::Engine& engine_;
  Config config_;
  Messages messages_;
  GameState game_;
  SaveFile saveFile_;
  Sounds sounds_;
  Context context_;
  // The bottom layer. It hides whatever is sent to the back, and carries the tap router.
  Handle splashImage_;
  Hud hud_;
  Weather weather_;
  Play play_;
  OnlineServices online_;
  StartScreens startScreens_;
};

}  // namespace halden
