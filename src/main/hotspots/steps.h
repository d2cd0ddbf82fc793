/*
 * Gives a hotspot table its vocabulary through a single include, jobs and progress actions among
 * it. Functions that return an Action are called with their arguments while a row is being built;
 * those that take a Play do their work when called, so a row names them without calling them.
 */
#pragma once

// The words of the hotspot rows, beside those of progress/actions.h.

#include "main/hotspots/hotspot_table.h"
#include "main/hotspots/jobs.h"
#include "main/progress/ending.h"
#include "main/progress/engine_and_brakes.h"
#include "main/progress/fittings.h"
#include "main/progress/fuse_puzzle.h"
#include "main/progress/pick_ups.h"
#include "main/progress/store_offers.h"

namespace halden {

Action go(ViewId view);
Action go(ViewId view, const std::string& soundName);
Action pickUp(Item item);
Action pickUp(Item item, Task task);
Action turnPartNumberWheel(int wheel);
Action goToMapLocation(ViewId view);

void nothing(Play& play);
void orderPart(Play& play);
void exitMap(Play& play);
void catMeows(Play& play);
void saveTheCat(Play& play);
void offerQuintale(Play& play);
void browseCarousel(Play& play);
void rateApp(Play& play);
void returnToGameFromRateAppView(Play& play);
void startEndGame(Play& play);

}  // namespace halden
