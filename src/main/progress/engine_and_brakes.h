#pragma once

// The two places on the truck where one job follows another.

#include "main/progress/play.h"

namespace halden {

// With the engine in: the battery, then brake fluid, then oil.
void tapEngineBay(Play& play);

// New brakes, then bleeding them, then the tires.
void tapBrakeArea(Play& play);

// The driver's rear hub, or the stabiliser leg beside it when that is what is left to do.
void setRearWheelHubView(Play& play);

}  // namespace halden
