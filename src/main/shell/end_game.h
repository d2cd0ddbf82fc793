#pragma once

#include "main/hud/context.h"
#include "minigame/trucker/trucker.h"

namespace halden {

// Hands the screen to the drive and takes it back. Meanwhile the repair game stands still.
class EndGame : private Context {
 public:
  // `onGameOver` runs when a player who has finished the repair comes back from the drive.
  EndGame(const Context& context, engine::Callback onGameOver);
  EndGame(const EndGame&) = delete;
  EndGame& operator=(const EndGame&) = delete;

  void startEndGame();

 private:
  void initEndGame();
  void dealWithOfEndGame();

  engine::Callback onGameOver_;
  trucker::Settings settings_;
  bool loaded_ = false;
};

}  // namespace halden
