/*
 * Runs the drive as a separate scene over the repair game and returns from it. While the flag for
 * the displayed mini-game is set, the app's refresh leaves the screen alone, so the flag marks who
 * owns the screen.
 */
#include "main/shell/end_game.h"

#include <utility>

#include "main/hud/sounds.h"
#include "minigame/trucker/score_store.h"

namespace halden {
namespace {

constexpr float kMusicVolume = 0.3F;
constexpr TextId kBackToWork = 356;

}  // namespace

EndGame::EndGame(const Context& context, engine::Callback onGameOver)
    : Context(context), onGameOver_(std::move(onGameOver)) {
  settings_.playSound = [this](trucker::Sound sound) {
    // The flag is read at each sound, so muting also holds for a drive already set up.
    if (state.flagPlayNoises) engine.platform.audio.play(settings_.soundFile(sound), {});
  };
  settings_.miniGameEndFuncCall = [this] { dealWithOfEndGame(); };
  engine.scenes.purgeOnSceneChange = true;
  trucker::defineScenes(engine, settings_);
}

void EndGame::startEndGame() {
  shell.saveGame();
  sounds.muteEnvironmentalSounds();
  initEndGame();
  // The first start fades straight into the play scene, and later ones go through the loading
  // scene.
  if (std::exchange(loaded_, true)) {
    engine.scenes.gotoScene(trucker::kLoadingScene);
  } else {
    engine.scenes.gotoScene(trucker::kPlayScene, {engine::Transition::Effect::fade, 1});
  }
  engine.scenes.layer().toFront();
}

void EndGame::initEndGame() {
  settings_.enableRacerGameEvents = true;
  state.flagMiniGameBeingDisplayedFront = true;
  // Looked up at each start, so that they follow the language in force.
  settings_.langForGame = {.miles = getText(146),
                           .continueLabel = getText(147),
                           .recordend = getText(148),
                           .normalend = getText(149)};
  sounds.playMusic(settings_.musicFile(), Sounds::Repeat::forever, kMusicVolume);
  trucker::ScoreStore(engine.platform).prepare();
}

// The play scene stays where it is, and the refresh draws over it.
void EndGame::dealWithOfEndGame() {
  sounds.stopMusic();
  sounds.restoreEnvironmentalSounds();
  settings_.enableRacerGameEvents = false;
  // Must be cleared before the refresh below, which would otherwise draw nothing. The message is
  // likewise set first so that this refresh can show it.
  state.flagMiniGameBeingDisplayedFront = false;
  flags.gameOver ? onGameOver_() : setMessage(kBackToWork);
  shell.displayImages();
}

}  // namespace halden
