/*
 * Registers the storage views. Most overlays appear when something is found, but those for the
 * tire work the other way round and vanish.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addStorageViews(ViewTable& view) {
  view[118].buttons({leftShiftButton, rightShiftButton})
      .hook(firstTime(&Flags::foundLocationStorage, Task{7}))
      .overlay(21, {122, 130}, {61, 419}, found(Item::axe));
  // The tire is negated because its overlay shows it still in place. View 120 must use the same
  // test.
  view[119].buttons({leftShiftButton, rightShiftButton})
      .overlay(24, {78, 246}, {985, 323}, !is(&Flags::foundStorageRoomTire))
      .overlay(25, {200, 160}, {826, 410}, found(Item::transmission))
      .overlay(26, {148, 108}, {740, 404}, found(Item::transmission));
  // Overlay 23 spans the full width from y 194 to 640, so the two transmission overlays lie within
  // its area.
  view[120].buttons({leftShiftButton, rightShiftButton})
      .overlay(23, {1024, 446}, {512, 417}, !is(&Flags::foundStorageRoomTire))
      .overlay(27, {108, 166}, {54, 557}, found(Item::transmission))
      .overlay(28, {72, 28}, {36, 478}, found(Item::transmission));
  view[121].buttons({leftShiftButton, rightShiftButton})
      .overlay(20, {344, 342}, {852, 469}, found(Item::axe));
  view[146].buttons({backButton})
      .overlay(61, {342, 214}, {649, 367}, found(Item::oil));
  view[147].buttons({upButton})
      .hook(ambient(text::bucket));
  view[148].buttons({upButton});
  view[149].buttons({rightShiftButton});
  view[151].buttons({backButton});
  view[152].buttons({backButton});
  // The pair excludes each other through the cb, and both need the signals: a found cb alone shows
  // neither.
  view[153].buttons({backButton})
      .overlay(107, {694, 466}, {427, 335}, found(Item::signals) && !found(Item::cb))
      .overlay(108, {796, 464}, {398, 340}, found(Item::signals) && found(Item::cb));
  view[154].buttons({backButton});
  view[155].buttons({backButton});
  view[156].buttons({backButton})
      .hook(ambient(363));
}
// clang-format on

}  // namespace halden
