/*
 * Supplies the actions that views run at each drawing, as plain functions or as factories that
 * bind a text or a note. Because a refresh repeats them, those that should act once test the
 * game's flags first.
 */
#include "main/rendering/hooks.h"

namespace halden {

Action ambient(TextId text) {
  return [=](Play& play) {
    if (!play.state.flagNoMessage) play.setMessageIfNone(text);
  };
}

Action note(const Note& note) {
  // The capture copies the note itself, as the action outlives the reference passed in.
  return [=](Play& play) {
    if (play.mayAddNotes()) play.hud.notes.addNote(note);
  };
}

Action noteWithSound(const Note& note) {
  return [=](Play& play) {
    if (play.mayAddNotes()) play.hud.notes.addNoteWithSound(note);
  };
}

void guideToShed(Play& play) {
  if (play.flags.tutorStep == tutor::hintSeen && play.checklistPanel.isAway()) {
    play.hud.notes.addNoteWithSound(kWalkOnNote);
  }
}

// Gives one step at a time: tools missing, then the paint gun not held, then the truck unpainted.
// The second step clears older notes first, so the request for tools does not linger.
void guideThePainting(Play& play) {
  constexpr Note kFetchTools{211, {-175, 190}, Arrow::left};
  constexpr Note kTakePaintGun{217, {180, 60}, Arrow::bottomRight};
  constexpr Note kTapTheTruck{218, {-150, 150}};
  if (!play.mayAddNotes()) return;

  Notes& notes = play.hud.notes;
  if (!allToolsFound()(play.game)) {
    notes.addNoteWithSound(kFetchTools);
  } else if (!play.holds(Item::paintgun)) {
    notes.removeAllNotes();
    notes.addNoteWithSound(kTakePaintGun);
  } else if (!play.flags.truckPainted) {
    notes.addNote(kTapTheTruck);
  }
}

void endTutorial(Play& play) {
  // When notes may not be added, the step stays as it is, so a later drawing tries again.
  if (play.flags.tutorStep >= tutor::over || !play.mayAddNotes()) return;
  play.flags.tutorStep = tutor::over;
  play.hud.notes.addNoteWithSound({219, {50, 160}, Arrow::below});
  play.showCompletedItem(Task{2});
}

void showcaseMapTutor(Play& play) {
  if (play.flags.tutorMapExplained || !play.mayAddNotes()) return;
  play.hud.notes.addNoteWithSound({541, {-125, 115}, Arrow::bottomLeft});
}

void drawPartStore(Play& play) {
  play.partStore.drawPartStore();
}

void showComputerTutorNotes(Play& play) {
  if (play.mayAddNotes()) play.partStore.showComputerTutorNotes();
}

void displayRateAppTextStrings(Play& play) {
  play.rateView.displayRateAppTextStrings();
}

void raiseTruckLights(Play& play) {
  play.effects.raiseTruckLights();
}

void catCallsFromAfar(Play& play) {
  showMeowBubble(play, CatSeen::fromAfar);
}

void advanceToTheCat(Play& play) {
  play.effects.advanceToTheCat();
}

void reachTheCat(Play& play) {
  play.state.flagHideInterfaces = false;
  play.state.flagDiscardAllItemTouchEvent = false;
  play.sounds.makeNoise("audio/meow.mp3");
}

void hideInterface(Play& play) {
  play.state.flagHideInterfaces = true;
}

void drawEndView(Play& play) {
  // The message board is shown after the hooks, so clearing here leaves it nothing to put over the
  // ending.
  play.game.pendingMessage.clear();
  hideInterface(play);
  setupPreRaceScreen(play);
}

}  // namespace halden
