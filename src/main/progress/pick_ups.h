#pragma once

#include "main/progress/play.h"

namespace halden {

// The item is found, goes into the hand, and is shown large until the next tap.
void giveItem(Play& play, Item item);
// The item leaves the inventory, and the hand is empty.
void useUp(Play& play, Item item);

// Like things lie at several spots, each with a flag. Their items count how many are carried.
Action doOxyPickup(Flag spot);
Action doPickupNut(Flag spot);
Action doPickupStab(Flag spot);
Action pickupATire(Flag spot);
Action doPickupSwitch(Item item);

Condition allSwitchesFound();

// What the parts store has delivered.
void collectFromBox(Play& play);
void collectEngine(Play& play);
void collectPlate(Play& play);

}  // namespace halden
