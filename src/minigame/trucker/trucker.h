#pragma once

// The driving mini-game, as the game that starts it sees it.

#include <functional>
#include <string>

#include "engine/engine.h"

namespace trucker {

inline constexpr const char* kPlayScene = "minigame.trucker.game";
// Stands between runs, so that each gets a play scene of its own.
inline constexpr const char* kLoadingScene = "minigame.trucker.loading";

enum class Sound { over, tires, select, startup, fuelup, turn, fx1, fx2, fx3, fx4 };

struct Texts {
  std::string miles;
  std::string continueLabel;
  std::string recordend;  // XXXX stands for the distance
  std::string normalend;  // and YYYY for the best one
};

struct Settings {
  std::string controls = "normal";  // two steering buttons
  std::string rootFolderOfGame = "minigame/trucker/";
  Texts langForGame;
  bool enableRacerGameEvents = false;  // off: the buttons let every touch pass
  bool fastMiniGameOnDEVGas = false;   // start with a tenth of the fuel
  std::function<void(Sound)> playSound;
  engine::Callback miniGameEndFuncCall;  // the player has had enough

  std::string pictureFile(const std::string& name) const {
    return rootFolderOfGame + "images/" + name;
  }
  std::string soundFile(Sound sound) const;
  std::string musicFile() const { return rootFolderOfGame + "sounds/gameloop.mp3"; }
};

// Makes both scenes known to the scene manager. They read `settings` as long as they run.
void defineScenes(engine::Engine& engine, const Settings& settings);

}  // namespace trucker
