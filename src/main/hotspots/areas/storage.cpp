/*
 * Fills the table for the storage room. Its four main views form a closed ring to the right, 118,
 * 119, 120, 121 and back to 118, and 120 also has the exit to 16. Close-ups hang off the ring view
 * that shows them. Shelf, racking and wall texts overlap the finds and exits in front of them, so
 * they stand at the end of each list.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addStorageHotspots(HotspotTable& view) {
  // The strips at the screen's edges repeat the left and right links as tap areas. The exit to 146
  // overlaps the right strip and wins at (920, 400).
  view[118].shiftLeft(121).shiftRight(119)
      .row({554, 780, 244, 406}, go(149))
      .row({206, 416, 414, 582}, go(148))
      .row({772, 942, 358, 602}, go(146))
      .row({152, 800, 18, 242}, describe(text::shelf))
      .row({0, 68, 58, 640}, go(121))
      .row({900, 1024, 30, 640}, go(119))
      .row({162, 782, 236, 584}, describe(text::racking))
      .row({0, 1024, 0, 492}, describe(text::blockWall))
      .row({62, 900, 486, 640}, describe(text::floor));

  // Part of the transmission's rectangle lies over the exit to 152. Once it is found, (700, 350)
  // leads there, while (700, 400) describes the racking.
  view[119].shiftLeft(118).shiftRight(120)
      .row({674, 920, 324, 488}, !found(Item::transmission), pickUp(Item::transmission, Task{5}))
      .row({536, 776, 206, 364}, go(152))
      .row({396, 636, 64, 204}, go(153))
      .row({144, 408, 32, 234}, go(151))
      .row({936, 1024, 90, 460}, go(120))
      .row({192, 480, 436, 578}, describe(698))
      .row({108, 810, 0, 570}, describe(text::racking))
      .row({4, 1024, 526, 640}, describe(text::floor))
      .row({806, 1024, 352, 522}, describe(text::floor))
      .row({0, 1024, 0, 524}, describe(text::blockWall));

  // The exit to 16 takes precedence over the tire where they overlap, as at (350, 300). As with
  // other tires, the condition and the step must name the same flag.
  view[120].shiftLeft(119).shiftRight(121)
      .row({330, 538, 0, 438}, go(16))
      .row({2, 376, 196, 472}, !is(&Flags::foundStorageRoomTire),
           pickupATire(&Flags::foundStorageRoomTire))
      .row({842, 1024, 26, 640}, go(121))
      .row({0, 76, 114, 640}, go(119))
      .row({42, 840, 368, 640}, describe(text::floor))
      .row({0, 1024, 0, 370}, describe(text::blockWall));

  // The exit to 156 lasts until the axe is found; later a tap at (800, 350) describes the shelf.
  view[121].shiftLeft(120).shiftRight(118)
      .row({634, 904, 68, 240}, go(154))
      .row({690, 918, 296, 410}, !found(Item::axe), go(156))
      .row({474, 742, 412, 608}, go(155))
      .row({336, 922, 204, 426}, describe(text::shelf))
      .row({330, 912, 6, 628}, describe(text::racking))
      .row({972, 1024, 46, 538}, go(118))
      .row({828, 1024, 454, 640}, describe(text::floor))
      .row(anywhere, describe(text::blockWall));

  // With the oil found, (600, 400) leads to 147 and (600, 300) falls to the block wall.
  view[146].back(118)
      .row({522, 738, 264, 450}, !found(Item::oil),
           inTurn(pickUp(Item::oil, Task{21}), sound("tool_oil")))
      .row({334, 788, 362, 640}, go(147))
      .row({136, 472, 28, 624}, inTurn(sound("funnygas"), describe(text::gasCylinder)))
      .row({0, 152, 244, 640}, go(118))
      .row({482, 780, 314, 640}, describe(text::floor))
      .row({154, 900, 466, 640}, describe(text::floor))
      .row(anywhere, describe(text::blockWall));

  view[147].up(146)
      .row(anywhere, describe(741));

  // The rectangle used after the find is slightly larger, so (130, 300) describes the racking at
  // first and gives text 575 later.
  view[148].up(118)
      .row({150, 888, 150, 634}, !found(Item::siren1), pickUp(Item::siren1))
      .row({124, 886, 126, 640}, found(Item::siren1), describe(575))
      .row(anywhere, describe(text::racking));

  view[149].shiftRight(118)
      .row({408, 954, 138, 640}, describe(text::boxes))
      .row({0, 974, 0, 640}, describe(text::racking))
      .row({926, 1024, 266, 640}, go(146))
      .row({924, 1024, 0, 294}, describe(text::blockWall));

  view[151].back(119)
      .row({226, 952, 26, 596}, describe(text::boxes))
      .row(anywhere, describe(text::racking));

  view[152].back(119)
      .row({744, 994, 80, 264}, describe(743))
      .row({434, 1024, 150, 614}, describe(text::spareParts))
      .row(anywhere, describe(text::shelf));

  view[153].back(119)
      .row({44, 794, 70, 576}, searchRadioBox())
      .row({4, 1024, 256, 640}, describe(text::racking))
      .row({0, 1024, 0, 308}, describe(text::blockWall));

  view[154].back(121)
      .row({254, 718, 136, 450}, describe(text::spareParts))
      .row({0, 806, 0, 640}, describe(text::racking))
      .row({798, 1024, 0, 640}, describe(text::blockWall));

  view[155].back(121)
      .row({240, 952, 56, 578}, describe(text::boxes))
      .row(anywhere, describe(text::racking));

  // The pickup is unguarded and counts on the test in 121. The task is announced last, after the
  // return to that view.
  view[156].back(121)
      .row({410, 1024, 196, 366}, inTurn(pickUp(Item::axe), go(121), announce(Task{64})));
}
// clang-format on

}  // namespace halden
