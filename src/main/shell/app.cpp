/*
 * Owns the running game and turns each request for a refresh into a full redraw. A refresh saves
 * the game if it is in play, draws the screen from the bottom up, announces the pictures likely to
 * come next and saves what the drawing itself changed. Start screens, hints, the drive and online
 * panels can each take the screen before the view is drawn. Layering depends on the order of
 * calls, so moving one changes what covers what.
 */
#include "main/shell/app.h"

#include <fmt/core.h>

#include <utility>

#include "engine/files.h"
#include "main/hud/map_tool.h"
#include "main/progress/ending.h"
#include "main/rendering/view_renderer.h"
#include "main/shell/foresight.h"
#include "main/shell/tap_router.h"

namespace halden {
namespace {

Messages loadMessages(const engine::Platform& platform, const std::string& language) {
  const auto file = platform.directories.resources / "text" / (language + ".tsv");
  // An unreadable file falls back to a blank text, so the start goes on without messages from it.
  return Messages(engine::readFile(file).value_or(""));
}

Handle makeSplashImage(engine::Stage& stage) {
  const Handle picture = stage.addFullScreenPicture("core/splash.jpg");
  // The box stands in for a missing picture, because the handle must exist to receive touches.
  return picture ? picture
                 : stage.addBox(engine::kScreenSize, engine::kScreenCentre, engine::kBlack);
}

}  // namespace

// The context binds online_ before that member is constructed, so nothing made in between may call
// it. The save is loaded before the mute button and the start screens, which depend on the loaded
// state.
App::App(engine::Engine& engine, Settings settings)
    : engine_(engine),
      config_(std::move(settings), engine.platform.log),
      messages_(loadMessages(engine.platform, config_.selectedLang)),
      saveFile_(engine.platform.directories.documents, engine.platform.log),
      sounds_(engine, game_),
      context_{engine, config_, messages_, game_, sounds_, *this, online_},
      splashImage_(makeSplashImage(engine.stage)),
      hud_(context_),
      weather_(engine, game_),
      play_(context_, hud_),
      online_(play_),
      startScreens_(play_, online_) {
  saveFile_.load(game_);
  hud_.controls.refreshMuteButton();
  online_.start();
  splashImage_.onTouch(
      [this](const engine::Touch& touch) { return imageClickEvent(play_, online_, touch); });
  startScreens_.startGame();
}

void App::saveGame() {
  saveFile_.save(game_);
}

void App::processFullGameReset() {
  play_.inventory.hideItemsTableView();
  weather_.cleanupParticles();
  sounds_.muteEnvironmentalSounds();
  // Weather and sounds of the old game are stopped first, and the start screens come last so that
  // they begin from the reset state.
  resetGame();
  startScreens_.startGame();
}

void App::resetGame() {
  config_.setLanguageAndLandingPages(engine_.platform.log);
  hud_.notes.removeAllNotes();
  game_.reset();
  hud_.controls.refreshMuteButton();
  game_.state.flagNoMessage = false;
  // Saved after the reset, so that the old progress does not come back at the next start.
  saveGame();
  online_.resetCarousel();
}

void App::displayImages() {
  engine_.print("");
  engine_.print(fmt::format("--- MAINLOOP: Displaying View#{}, lastView={} ---", game_.view,
                            game_.lastView ? std::to_string(*game_.lastView) : ""));
  hud_.backdrop.clearOverlays();
  // Taken before drawing, as the start screens may leave the splash during it. Such a refresh
  // saves nothing, yet the flag read again afterwards makes it foresee the pictures of play.
  const bool inPlay = !game_.state.flagShowSplashScreen;
  if (inPlay) saveGame();
  drawScreen();
  const bool stillInPlay = !game_.state.flagShowSplashScreen;
  engine_.platform.graphics.foresee(picturesAheadOf(stillInPlay));
  // The refresh itself may change what is saved: the camera given past half the jobs, the
  // tutorial ended by a view. A window closed right after must not have it happen again.
  if (inPlay) saveFile_.saveChanges(game_);
}

// Away from the title, the other splash stages foresee nothing. During a drive the list holds the
// view to return to, or, once the game is over, the carousel's pictures instead.
std::vector<engine::Foreseen> App::picturesAheadOf(bool inPlay) const {
  if (!inPlay) {
    return game_.splashStage == SplashStage::titleShown ? picturesAfterTitle(game_)
                                                        : std::vector<engine::Foreseen>{};
  }
  if (!game_.state.flagMiniGameBeingDisplayedFront) return picturesAhead(game_);
  std::vector<engine::Foreseen> pictures = picturesAfterDrive(game_);
  if (game_.flags.gameOver) {
    for (engine::Foreseen& picture : online_.carouselPicturesAtTheEnd()) {
      picture.isFirst = true;
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

void App::drawScreen() {
  if (isScreenTaken()) return;
  if (game_.state.flagShowingHints) return play_.hintScreen.displayHints();
  if (game_.state.flagShowSplashScreen && startScreens_.draw()) return;
  // When the ending moves on, the refresh starts again from the top, so the new state is saved and
  // drawn instead of the old one.
  if (advanceEnding(play_)) return displayImages();
  checkOnCameraAndRateAppTriggers(play_);
  drawPlay();
  engine_.print("--- MAINLOOP: ENDING ---\n");
}

bool App::isScreenTaken() {
  if (game_.state.flagMiniGameBeingDisplayedFront) {
    engine_.print("displayImages:Don't care about the display event during game!");
    return true;
  }
  return online_.isCarouselDisplayedOnScreen() || online_.isNewsDisplayedOnScreen();
}

void App::drawPlay() {
  // Stores the present view and compares it with the one before. Going from 15 to 16 counts as a
  // change, but a second refresh of 16 does not, so its weather and sounds run on undisturbed.
  // With no last view yet, the comparison also counts as a change.
  const bool viewChanged = std::exchange(game_.lastView, game_.view) != game_.view;
  if (viewChanged) weather_.cleanupParticles();
  displayCurrentView(play_);
  online_.resetAdTimers();
  if (viewChanged) {
    weather_.turnWeatherOffandONBasedOnLocation();
    weather_.createParticles();
    sounds_.playEnvironmentalSounds();
  }
  // After the weather, or the new view's rain would fall over the item shown large.
  play_.inventory.displayInventory();

  if (game_.state.flagShowingInventory) {
    play_.banner.raise();
  } else {
    raiseOverView();
  }
  play_.slideShows.bringCutscenesToFront();
  hud_.screenMasks.raise();
  hud_.console.raise();
}

// Bottom to top. What is not raised stays buried under the view's new picture.
void App::raiseOverView() {
  // Read after the view's hooks have run, so a hook that hides or restores the interface takes
  // effect in this refresh.
  const bool interfaceShown = !game_.state.flagHideInterfaces;
  hud_.messageBoard.showPendingMessage();
  hud_.controls.remakeInventoryButton();
  if (!interfaceShown) hud_.controls.lowerBottomBar();
  play_.banner.raise();
  weather_.bringParticlesToFront();
  if (config_.makeOverviewsPaintable) {
    play_.paintingTool.paintOverviews();
    play_.paintingTool.bringPaintToolToFront();
  }
  if (!interfaceShown) return;
  if (mapTool::isMapToolConfigured(game_)) hud_.controls.raiseMapButton();
  play_.checklistPanel.bringChecklistToFront();
  hud_.notes.showNotes();
}

}  // namespace halden
