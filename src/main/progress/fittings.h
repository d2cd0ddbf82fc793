#pragma once

// The fourteen parts that are put in place with one tap and fastened with a tool by the next.

#include "main/progress/play.h"

namespace halden {

void tapSteeringWheelCabin(Play& play);
void tapRearHubUptoSecured(Play& play);
void tapNoEngine(Play& play);
void tapEngineNoBattery(Play& play);
void tapRearBrakesWihtoutTires(Play& play);
void tapHeadlight(Play& play);
void tapLightbar(Play& play);
void tapSirens(Play& play);
void tapLEDs(Play& play);
void tapCBUnit(Play& play);
void tapSignalUnit(Play& play);
void tapPlate(Play& play);
void tapHose(Play& play);
void tapStabLeg(Play& play);

void playToolAudio(Play& play, Item tool);

}  // namespace halden
