/*
 * Fills the shared table with tap rows for the map view, the app rating view and the views that
 * start or play the ending. The first row that holds a tap wins, so row order is part of the
 * behavior. Some views get an entry without rows, because handleViewTapEvent needs an entry for
 * whatever view is current.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addStoryHotspots(HotspotTable& view) {
  view[12]
      .row(anywhere, startEndGame);

  // One location may own several overlapping rectangles, and row order settles the shared ground:
  // a tap at (590, 460) lies in rows for 16, 25 and 24, and goes to 16.
  view[158]
      .row({24, 316, 520, 588}, exitMap)
      .row({288, 534, 480, 634}, goToMapLocation(2))
      .row({262, 466, 456, 512}, goToMapLocation(2))
      .row({514, 638, 140, 260}, goToMapLocation(45))
      .row({724, 794, 440, 596}, goToMapLocation(118))
      .row({700, 870, 472, 616}, goToMapLocation(118))
      .row({0, 224, 170, 388}, goToMapLocation(115))
      .row({814, 1004, 176, 310}, goToMapLocation(27))
      .row({868, 986, 298, 332}, goToMapLocation(27))
      .row({754, 890, 404, 468}, goToMapLocation(29))
      .row({782, 922, 312, 454}, goToMapLocation(29))
      .row({764, 806, 364, 406}, goToMapLocation(29))
      .row({516, 652, 496, 636}, goToMapLocation(2))
      .row({200, 372, 370, 482}, goToMapLocation(2))
      .row({430, 528, 254, 332}, goToMapLocation(18))
      .row({396, 488, 272, 372}, goToMapLocation(18))
      .row({362, 464, 316, 460}, goToMapLocation(18))
      .row({514, 636, 254, 414}, goToMapLocation(16))
      .row({454, 596, 326, 480}, goToMapLocation(16))
      .row({212, 348, 220, 374}, goToMapLocation(20))
      .row({280, 512, 140, 310}, goToMapLocation(21))
      .row({314, 378, 294, 376}, goToMapLocation(20))
      .row({524, 724, 450, 562}, goToMapLocation(25))
      .row({580, 812, 240, 504}, goToMapLocation(24));

  view[170]
      .row({224, 808, 292, 430}, inTurn(rateApp, returnToGameFromRateAppView))
      .row({184, 868, 514, 626}, returnToGameFromRateAppView);

  // Indexing alone creates an empty entry. Without it, the `at` lookup would throw on a tap here.
  view[171];

  view[172];

  view[174];

  view[175];

  view[176];

  view[177]
      .row({160, 654, 36, 508}, saveTheCat);

  // The camera row must stay first, since `anywhere` would take its taps.
  view[180]
      .row({168, 522, 414, 546}, cameraSelectedInInventory)
      .row(anywhere, playTheLastScenes);
}
// clang-format on

}  // namespace halden
