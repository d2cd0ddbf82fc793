#pragma once

// The jobs that belong to one spot. Each is a list of cases, of which the first that holds acts.

#include "main/progress/actions.h"

namespace halden {

void nextTutorialStep(Play& play);
void walkToTheShed(Play& play);
Action paintTruck();

Action fitWheelNuts();
Action fastenAuxLadders();
Action oilLadders();
Action installTransmission();
Action openLedUnit();
Action climbToTheCat();
Action stowOxygen();
Action fitSwitches();
Action stowGear();
Action fitCoatOfArms();
Action polishBumper();
Action mendWindshield();
Action fileRegistration();
Action playMusic();
Action seatBear();

Action testAlarm();
Action inflateTires();
Action searchRadioBox();

}  // namespace halden
