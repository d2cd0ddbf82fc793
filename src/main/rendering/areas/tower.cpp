/*
 * Fills in the tower views, whose overlays follow what has been found, as tested anew at each
 * drawing.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addTowerViews(ViewTable& view) {
  // An overlay takes its size first and its centre second: {116, 214} at {590, 497} covers x 532
  // to 648 and y 390 to 604.
  view[89].buttons({upButton, leftShiftButton, rightShiftButton})
      .overlay(130, {116, 214}, {590, 497}, is(&Flags::foundOxyTA));
  view[90].buttons({upButton, backButton})
      .overlay(139, {296, 96}, {148, 48}, found(Item::bearhat));
  view[91].buttons({backButton})
      .overlay(138, {128, 110}, {252, 417}, found(Item::bearhat));
  view[92].buttons({backButton})
      .hook(ambient(689));
  view[93].buttons({backButton});
  view[94].buttons({backButton});
  view[95].buttons({backButton});
  view[96].buttons({backButton});
  view[97].buttons({backButton})
      .hook(ambient(729))
      .hook(firstTime(&Flags::climbedTrainingTower, Task{26}));
}
// clang-format on

}  // namespace halden
