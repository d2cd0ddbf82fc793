#pragma once

// What follows from the count of completed tasks: the camera, the rate view and the end.

#include "main/progress/play.h"

namespace halden {

// May move the player to the rate view.
void checkOnCameraAndRateAppTriggers(Play& play);

// True only in the call in which the game becomes over.
bool setGameIsOverFlag(Play& play);
// The offer of a last photo series.
void prepareForTheLastScenes(Play& play);
// The closing cut-scene, over the view from which the drive starts.
void playTheLastScenes(Play& play);
// Takes whichever of the three steps above is due. True when it changed the view.
bool advanceEnding(Play& play);

// The texts of the two end views.
void setupPreRaceScreen(Play& play);

}  // namespace halden
