#pragma once

#include "main/hotspots/hotspot_table.h"

namespace halden {

// One file under areas/ for each part of the station. docs/station.md says what each view shows.
void addShedHotspots(HotspotTable& view);
void addOutdoorsHotspots(HotspotTable& view);
void addCabinHotspots(HotspotTable& view);
void addOfficeHotspots(HotspotTable& view);
void addTowerHotspots(HotspotTable& view);
void addStorageHotspots(HotspotTable& view);
void addUpstairsHotspots(HotspotTable& view);
void addStoryHotspots(HotspotTable& view);
void addTruckHotspots(HotspotTable& view);
void addTruckSidesHotspots(HotspotTable& view);
void addHallWestHotspots(HotspotTable& view);
void addHallEastHotspots(HotspotTable& view);

}  // namespace halden
