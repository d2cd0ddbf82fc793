/*
 * Maps taps in views 89 to 97, a climb from 89 through 90 and 91 to 97, with side views whose back
 * buttons return to the climb. Wide wall and floor descriptions come last in each view and catch
 * what the narrower rows leave. Pickups depend on progress, so one spot can answer differently
 * later.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addTowerHotspots(HotspotTable& view) {
  // Setting foundOxyTA closes the row to 92: a tap at (650, 500) then falls through to the tower
  // opening text.
  view[89].up(90).shiftLeft(25).shiftRight(26)
      .row({538, 620, 296, 412}, go(93))
      .row({520, 682, 420, 592}, !is(&Flags::foundOxyTA), go(92))
      .row({770, 978, 212, 572}, go(94))
      .row({24, 402, 0, 626}, go(90))
      .row({380, 980, 0, 228}, go(90))
      .row({0, 60, 0, 522}, describe(text::blockWall))
      .row({610, 732, 262, 546}, describe(text::towerOpening))
      .row({952, 1024, 0, 564}, describe(text::brickWall))
      .row({0, 1024, 180, 640}, describe(text::towerWall));

  // The opening cuts into the way up: (500, 100) describes it, while (500, 50) goes to 91.
  view[90].back(89).up(91)
      .row({784, 1024, 156, 592}, go(96))
      .row({38, 120, 246, 516}, go(95))
      .row({344, 760, 70, 640}, describe(text::towerOpening))
      .row({0, 1024, 0, 172}, go(91))
      .row({0, 1024, 164, 640}, describe(text::towerWall));

  // Once the hat is found, a tap at (250, 400) passes on to the ledge text.
  view[91].back(90)
      .row({196, 306, 308, 492}, !found(Item::bearhat), pickUp(Item::bearhat, Task{58}))
      .row({6, 232, 138, 640}, describe(text::towerOpening))
      .row({0, 844, 0, 238}, go(97))
      .row({214, 364, 330, 528}, describe(text::towerLedge))
      .row({530, 1024, 0, 396}, describe(text::ceiling))
      .row({216, 1024, 214, 640}, describe(text::towerWall));

  // The pickup row tests no flag itself: it returns to 89 at once, where the row leading here is
  // closed as soon as foundOxyTA is set.
  view[92].back(89)
      .row({420, 758, 108, 544}, inTurn(doOxyPickup(&Flags::foundOxyTA), go(89)))
      .row({640, 1024, 0, 616}, describe(text::towerOpening))
      .row({120, 822, 0, 240}, describe(text::towerWall))
      .row({0, 876, 0, 640}, describe(text::floor));

  view[93].back(89)
      .row({460, 922, 0, 640}, inTurn(sound("electricpanel"), describe(727)))
      .row({0, 1024, 0, 640}, describe(text::towerWall));

  view[94].back(89)
      .row({122, 668, 2, 640}, describe(text::towerOpening))
      .row({0, 1024, 0, 640}, describe(text::towerWall));

  view[95].back(90)
      .row({306, 460, 36, 540}, describe(text::towerOpening))
      .row({0, 1024, 0, 640}, describe(text::towerWall));

  view[96].back(90)
      .row({92, 510, 0, 640}, describe(text::towerOpening))
      .row({576, 1020, 32, 538}, describe(text::towerLedge))
      .row({0, 1024, 0, 640}, describe(text::towerWall));

  view[97].back(91)
      .row({0, 1024, 0, 640}, describe(text::towerWall));
}
// clang-format on

}  // namespace halden
