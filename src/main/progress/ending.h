#pragma once

// What follows from the count of completed tasks: the camera, the rate view and the end.

#include "main/progress/play.h"

namespace halden {

// May move the player to the rate view.
void checkOnCameraAndRateAppTriggers(Play& play);

// The closing cut-scene, over the view from which the drive starts.
void playTheLastScenes(Play& play);
// Takes whichever step of the end is due: the game becomes over and a last photo series is
// offered, or the closing cut-scene follows the series. True when it changed the view.
bool advanceEnding(Play& play);

// The texts of the two end views.
void setupPreRaceScreen(Play& play);

}  // namespace halden
