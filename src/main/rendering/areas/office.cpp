/*
 * Registers the office views, two of which draw the parts store and share the same pair of hooks.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addOfficeViews(ViewTable& view) {
  // Three outcomes: 565 before the goggles are delivered, then 564 until brakes1 is found, and 699
  // after that.
  view[30].buttons({backButton})
      .hook(either(&Flags::deliveryOfGoggles, either(found(Item::brakes1), say(699), say(564)), say(565)))
      .overlay(39, {306, 128}, {393, 342}, found(Item::brakes1))
      .overlay(140, {148, 66}, {860, 329}, found(Item::usb));
  view[31].buttons({rightShiftButton})
      .hook(drawPartStore)
      .hook(showComputerTutorNotes);
  view[32].buttons({})
      .hook(drawPartStore)
      .hook(showComputerTutorNotes);
  view[86].buttons({backButton});
  view[87].buttons({backButton});
  view[88].buttons({backButton});
}
// clang-format on

}  // namespace halden
