/*
 * Connects the mini-game to the scene manager and to its sound files. defineScenes() registers a
 * factory for each scene; the loading scene draws a still road and, once entered, clears the other
 * scenes and slides on to the play scene.
 */
#include "minigame/trucker/trucker.h"

#include <array>

#include "minigame/trucker/play_scene.h"

namespace trucker {
namespace {

// In the order of Sound.
constexpr std::array kSoundNames{"fail",       "tires",    "select2", "startup", "fuelup",
                                 "turnsignal", "backfire", "driveby", "honk",    "rev"};

class LoadingScene : public engine::Scene {
 public:
  LoadingScene(engine::Engine& engine, const Settings& settings, const engine::Handle& view)
      : scenes_(engine.scenes) {
    // The Ground object lasts for this line only. Its pictures stay in the view, which is enough
    // for a road that does not move.
    Ground(engine.stage, settings, view).show(engine.stage.visibleArea(), 0);
    engine.stage.addPicture(settings.pictureFile("loading.png"), {190, 30}, engine::kScreenCentre)
        .moveInto(view);
  }

  void enter() override {
    // Comes first, so that a finished run is gone before the next play scene is asked for.
    scenes_.removeOtherScenes();
    scenes_.gotoScene(kPlayScene, {engine::Transition::Effect::slideLeft, 350});
  }

 private:
  engine::SceneManager& scenes_;
};

}  // namespace

std::string Settings::soundFile(Sound sound) const {
  // Sound::turn gives sounds/turnsignal.mp3 under the root folder. A Sound added without a name
  // makes at() throw.
  return rootFolderOfGame + "sounds/" + kSoundNames.at(static_cast<std::size_t>(sound)) + ".mp3";
}

void defineScenes(engine::Engine& engine, const Settings& settings) {
  // The factories keep references to the caller's engine and settings, so both must live as long
  // as a scene can still be made.
  engine.scenes.define(kPlayScene, [&](const engine::Handle& view) {
    return std::make_unique<PlayScene>(engine, settings, view);
  });
  engine.scenes.define(kLoadingScene, [&](const engine::Handle& view) {
    return std::make_unique<LoadingScene>(engine, settings, view);
  });
}

}  // namespace trucker
