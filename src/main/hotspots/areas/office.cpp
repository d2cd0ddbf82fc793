/*
 * Fills the table for the desk in view 30, its close-ups, and the computer in 31, where four
 * wheels set a part number and orderPart acts on it. Close-ups link back to 30, which itself links
 * back to 24.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addOfficeHotspots(HotspotTable& view) {
  // The row with nothing blanks out a patch of the computer's rectangle: (600, 360) has no effect,
  // though go(31) would cover it. The usb row also comes first; once it is found, (830, 300) opens
  // the computer.
  view[30].back(24)
      .row({554, 640, 334, 422}, nothing)
      .row({800, 940, 260, 380}, !found(Item::usb), pickUp(Item::usb, Task{70}))
      .row({804, 1024, 138, 268}, go(86))
      .row({552, 860, 114, 404}, go(31, "computeron"))
      .row({878, 1024, 396, 640}, go(82))
      .row({368, 498, 382, 452}, go(87))
      .row({0, 404, 382, 558}, go(88))
      .row({212, 536, 270, 400}, !found(Item::brakes1), pickUp(Item::brakes1))
      .row({0, 1024, 246, 632}, describe(text::desk))
      .row({0, 1024, 0, 292}, describe(text::blockWall));

  // Neighbouring wheels overlap slightly, and the lower number wins: x 397 at y 250 turns wheel 1.
  view[31].shiftRight(30)
      .row({272, 400, 202, 338}, turnPartNumberWheel(1))
      .row({394, 526, 196, 336}, turnPartNumberWheel(2))
      .row({522, 656, 200, 332}, turnPartNumberWheel(3))
      .row({648, 794, 202, 330}, turnPartNumberWheel(4))
      .row({336, 750, 354, 448}, orderPart);

  view[32]
      .row({150, 894, 64, 554}, go(31));

  view[86].back(30)
      .row({200, 970, 80, 604}, describe(680))
      .row({0, 1022, 0, 150}, describe(text::blockWall))
      .row({2, 1024, 142, 640}, describe(text::desk));

  view[87].back(30)
      .row({56, 898, 68, 562}, describe(681))
      .row({0, 1024, 0, 640}, describe(text::desk));

  view[88].back(30)
      .row({88, 536, 0, 208}, go(27))
      .row({0, 144, 0, 286}, go(83))
      .row({208, 1024, 132, 640}, describe(701))
      .row({0, 904, 58, 640}, describe(text::desk))
      .row({514, 1024, 0, 188}, describe(text::blockWall));
}
// clang-format on

}  // namespace halden
