#pragma once

// What views do when they are drawn.

#include "main/progress/actions.h"
#include "main/progress/ending.h"
#include "main/rendering/view_table.h"

namespace halden {

// Said when the tap that led here had nothing to say.
Action ambient(TextId text);
Action note(const Note& note);
Action noteWithSound(const Note& note);

void guideToShed(Play& play);
void guideThePainting(Play& play);
void endTutorial(Play& play);
void showcaseMapTutor(Play& play);

void drawPartStore(Play& play);
void showComputerTutorNotes(Play& play);
void displayRateAppTextStrings(Play& play);
void raiseTruckLights(Play& play);
void catCallsFromAfar(Play& play);
void advanceToTheCat(Play& play);
void reachTheCat(Play& play);
void hideInterface(Play& play);
void drawEndView(Play& play);

}  // namespace halden
