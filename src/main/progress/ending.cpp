/*
 * Turns the count of completed tasks into the late events of the game. advanceEnding is meant to
 * be called repeatedly and takes at most one step per call: it declares the game over and offers
 * the last pictures, then waits, then starts the closing scene once the series is marked as
 * completed. gameOver, the two flagTEMP flags and the view together tell which step is due.
 */
#include "main/progress/ending.h"

#include <fmt/core.h>

#include <algorithm>

#include "main/progress/sharing.h"

namespace halden {
namespace {

constexpr int CAMERA_FOUND_PERCENT = 50;
constexpr int RATE_APP_PERCENT = 80;
constexpr int kCreditsForAWin = 2;

constexpr TextId kInstructions = 132;
constexpr TextId kHowToDrive = 355;
constexpr TextId kCameraFound = 534;
constexpr TextId kEmergency = 761;
constexpr TextId kEmergencyCall = 762;
constexpr TextId kGoGoGo = 763;
constexpr TextId kStartDriving = 764;

// Compares whole numbers without a division. Of 79 tasks, 39 are not past 50 percent (3900 against
// 3950), but 40 are (4000).
bool isPast(int percent, const GameState& game) {
  return countCompletedItems(game) * 100 > percent * kTaskCount;
}

// True only in the call in which the game becomes over.
bool setGameIsOverFlag(Play& play) {
  if (play.flags.gameOver) return false;
  const int completed = countCompletedItems(play.game);
  play.print(fmt::format("countCompletedItems / #checklist {:.14g}", 1.0 * completed / kTaskCount));
  // One task may still be open: with 79 tasks, 78 are enough.
  if (completed < kTaskCount - 1) return false;

  // The flag and the credits are set before saveGame, so that the saved game holds both.
  play.flags.gameOver = true;
  // A negative count is treated as 0: -1 becomes 2, while 3 becomes 5.
  play.flags.miniGameCredits = std::max(play.flags.miniGameCredits, 0) + kCreditsForAWin;
  play.print("Save the game, so I can remember mini game unlocked");
  play.shell.saveGame();
  play.services.callHome("milestone", "100");
  play.services.unlockAchievement(Achievement::Cat);
  return true;
}

// The offer of a last photo series.
void prepareForTheLastScenes(Play& play) {
  // Set before the save, so the saved game already stands at this view.
  play.game.view = views::lastPictures;
  play.shell.saveGame();
  play.inventory.close();
  play.state.flagTEMPlastSetOfPicturesBeingOffer = true;
  play.banner.remove();
  play.hud.notes.removeAllNotes();
}

}  // namespace

void checkOnCameraAndRateAppTriggers(Play& play) {
  // Marking the camera as found also makes this test fail from then on, so the alert comes once.
  if (!play.items[Item::camera].found && isPast(CAMERA_FOUND_PERCENT, play.game)) {
    play.items[Item::camera].found = true;
    play.showAlert(text::goodNews, kCameraFound);
  }
  // The rate view would hide an open checklist, which would go on taking every tap.
  if (play.flags.rateAppWasShown || !play.checklistPanel.isAway()) return;
  if (isPast(RATE_APP_PERCENT, play.game)) {
    play.flags.rateAppWasShown = true;
    play.rateView.goToRateAppView();
    // This refresh uses up the tap's message, which would otherwise lie over the question.
    play.shell.displayImages();
  }
}

void playTheLastScenes(Play& play) {
  play.state.flagTEMPlastSetOfPicturesCompleted = true;
  // At this view advanceEnding returns false, so the scene isn't started again from there.
  play.game.view = views::preRace;
  play.slideShows.showCutscenes(Cutscene::closing);
}

bool advanceEnding(Play& play) {
  if (setGameIsOverFlag(play)) {
    prepareForTheLastScenes(play);
    return true;
  }
  // Nothing is due before the game is over, or once the closing scene has led to the pre-race
  // view.
  if (!play.flags.gameOver || play.game.view == views::preRace) return false;
  if (play.state.flagTEMPlastSetOfPicturesCompleted) {
    playTheLastScenes(play);
    return true;
  }
  // The offer is still open, so the player is left alone. With the game over and neither flag set,
  // the offer is prepared again below.
  if (play.state.flagTEMPlastSetOfPicturesBeingOffer) return false;
  prepareForTheLastScenes(play);
  return true;
}

void setupPreRaceScreen(Play& play) {
  // Replacing the group takes the place of the texts from an earlier call, so they don't pile up.
  const Handle texts = play.preRaceTexts.replace(play.stage.addGroup());
  const auto line = [&](TextId id, int size, Point centre, Color color) {
    play.stage.addText({play.getText(id), scaleFontSize(size)}, centre, color).moveInto(texts);
  };
  const auto block = [&](TextId id, int size, Rect box) {
    const engine::Text words{play.getText(id), scaleFontSize(size), Align::left, box.size()};
    play.stage.addText(words, box.centre()).moveInto(texts);
  };

  constexpr Color kOrange{1, 0.5, 0};
  if (play.game.view == views::preRace) {
    line(kInstructions, 70, {512, 150}, kOrange);
    block(kHowToDrive, 30, {25, 250, 425, 500});
    line(kStartDriving, 40, {512, 516}, engine::kWhite);
  } else {
    line(kEmergency, 70, {512, 150}, kOrange);
    block(kEmergencyCall, 32, {50, 250, 1000, 500});
    line(kTruckPictures, 30, {365, 471}, grey(0.8));
    line(kGoGoGo, 40, {680, 471}, {0.2, 1, 0.2});
  }
}

}  // namespace halden
