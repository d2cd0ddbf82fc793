#pragma once

#include "main/rendering/view_table.h"

namespace halden {

// One file under areas/ for each part of the station. docs/station.md says what each view shows.
void addShedViews(ViewTable& view);
void addOutdoorsViews(ViewTable& view);
void addTruckViews(ViewTable& view);
void addCabinViews(ViewTable& view);
void addHallViews(ViewTable& view);
void addOfficeViews(ViewTable& view);
void addTowerViews(ViewTable& view);
void addStorageViews(ViewTable& view);
void addUpstairsViews(ViewTable& view);
void addStoryViews(ViewTable& view);

}  // namespace halden
