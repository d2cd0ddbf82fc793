/*
 * Fills the table for the east hall and the close-ups reached from it. The left and right links
 * run 16, 23, 24, 25, 26 and round to 16 again, while close-ups mostly hang off these views by a
 * back or up link. Within a view, finds and exits come first and wall, floor or drain texts last,
 * as those backdrops cover large parts of the screen. A find is guarded by its own item or flag,
 * so a later tap drops through to whatever lies behind it.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addHallEastHotspots(HotspotTable& view) {
  // Wall and floor overlap between y 442 and 452, where the wall's earlier row wins. The drain
  // must precede the floor, whose rectangle holds all of it.
  view[23].shiftLeft(16).shiftRight(24)
      .row({232, 850, 500, 640}, go(76))
      .row({394, 572, 460, 512}, go(76))
      .row({568, 1024, 294, 506}, go(77))
      .row({0, 146, 76, 492}, go(45))
      .row({0, 1024, 0, 452}, describe(text::brickWall))
      .row({902, 1024, 502, 592}, describe(text::drain))
      .row({0, 1024, 442, 640}, describe(text::floor));

  // Two rows lead to 30, with the one for 27 between them, and the order cuts the shapes. A tap at
  // (500, 350) goes to 30 by the upper row, but (500, 390) goes to 27, because the second row for
  // 30 comes later.
  view[24].shiftLeft(23).shiftRight(25).back(16)
      .row({370, 426, 350, 428}, go(78))
      .row({372, 498, 400, 476}, go(78))
      .row({470, 728, 328, 374}, go(30))
      .row({414, 546, 122, 428}, go(27))
      .row({642, 786, 400, 524}, go(82))
      .row({456, 768, 294, 472}, go(30))
      .row({602, 706, 102, 190}, go(79))
      .row({288, 386, 86, 230}, go(80))
      .row({784, 970, 124, 526}, go(118))
      .row({0, 424, 252, 438}, go(83))
      .row({940, 1024, 182, 584}, go(98))
      .row({244, 1024, 0, 342}, describe(text::blockWall))
      .row({0, 312, 0, 328}, describe(text::brickWall))
      .row({0, 1024, 438, 640}, describe(text::floor));

  view[25].shiftLeft(24).shiftRight(26)
      .row({122, 384, 342, 604}, go(98))
      .row({438, 1024, 384, 598}, go(89))
      .row({430, 1024, 198, 398}, go(90))
      .row({716, 1020, 166, 234}, go(90))
      .row({412, 842, 0, 218}, go(91))
      .row({0, 102, 320, 634}, go(118))
      .row({0, 462, 0, 608}, describe(text::blockWall))
      .row({4, 1024, 574, 640}, describe(text::floor))
      .row({774, 1024, 0, 286}, describe(text::ceiling));

  // The exit to 102 is cut out of the one to 2: (700, 300) leads to 102, and (700, 200) to 2.
  view[26].shiftLeft(25).shiftRight(16)
      .row({244, 564, 392, 548}, go(101))
      .row({570, 734, 270, 546}, go(102))
      .row({632, 1024, 66, 520}, go(2))
      .row({0, 138, 22, 596}, go(89))
      .row({212, 1024, 482, 640}, describe(text::drain))
      .row({0, 280, 490, 640}, describe(text::floor))
      .row({0, 1024, 0, 506}, describe(text::brickWall));

  view[27].back(24)
      .row({430, 764, 34, 640}, go(29, "stairs"))
      .row({0, 274, 386, 640}, go(83))
      .row({910, 1024, 240, 416}, go(30))
      .row(anywhere, describe(text::blockWall));

  // No rows, but the entry is still needed for its link back to 23.
  view[76].back(23);

  // The tire's flag is named twice, in the condition and in the step, and both must be the same
  // one. Once the column is found, a tap at (800, 500) goes to 81 and one at (600, 500) describes
  // the floor.
  view[77].back(23).shiftRight(81)
      .row({536, 938, 284, 634}, !found(Item::column), pickUp(Item::column, Task{10}))
      .row({258, 684, 136, 404}, !is(&Flags::foundOtherTire), pickupATire(&Flags::foundOtherTire))
      .row({118, 336, 0, 428}, describe(724))
      .row({328, 1024, 0, 192}, describe(text::brickWall))
      .row({628, 1024, 122, 294}, describe(text::brickWall))
      .row({674, 1024, 176, 626}, go(81))
      .row({0, 620, 0, 640}, describe(text::floor));

  view[78].back(24)
      .row({198, 736, 0, 614}, describe(702))
      .row({850, 1024, 0, 278}, go(30))
      .row({0, 706, 0, 638}, describe(text::drain))
      .row({646, 1024, 0, 640}, describe(text::floor));

  view[79].back(24)
      .row({424, 936, 104, 580}, describe(703))
      .row({0, 1024, 0, 640}, describe(text::blockWall));

  view[80].back(24);

  // The right link leads to 24, yet 24 has 23 on its left, so stepping right and then left does
  // not return here.
  view[81].shiftLeft(77).shiftRight(24)
      .row({510, 1024, 0, 264}, go(83))
      .row({0, 1022, 270, 516}, describe(text::lockers))
      .row({20, 546, 104, 640}, describe(text::lockers))
      .row({0, 508, 0, 368}, describe(text::brickWall))
      .row({492, 1024, 492, 632}, describe(text::floor));

  // The nut's rectangle lies wholly inside the bucket's, so its row must come first; once the nut
  // is found, taps there describe the bucket.
  view[82].back(24)
      .row({230, 544, 220, 584}, !is(&Flags::foundBucketNut), doPickupNut(&Flags::foundBucketNut))
      .row({210, 830, 84, 588}, describe(text::bucket))
      .row({0, 498, 0, 496}, go(30))
      .row({492, 1024, 0, 288}, describe(text::blockWall))
      .row({0, 1024, 272, 640}, describe(text::floor));

  // The exits to 84 and 85 overlap, and a tap at (480, 420) goes to 84 because that row is
  // earlier.
  view[83].back(24).shiftLeft(81)
      .row({416, 506, 390, 560}, go(84))
      .row({462, 772, 224, 462}, go(85))
      .row({154, 480, 94, 502}, describe(text::boxes))
      .row({490, 892, 370, 624}, describe(text::boxes))
      .row({0, 272, 0, 542}, describe(text::brickWall))
      .row({0, 1018, 488, 640}, describe(text::floor))
      .row({260, 1024, 0, 504}, describe(text::blockWall));

  view[84].up(83)
      .row({458, 738, 212, 482}, !found(Item::rswitch), doPickupSwitch(Item::rswitch))
      .row({0, 1024, 448, 640}, describe(text::floor))
      .row({0, 1020, 0, 454}, describe(text::boxes));

  view[85].shiftLeft(83)
      .row({144, 866, 22, 608}, !found(Item::headlight), pickUp(Item::headlight, Task{31}))
      .row({0, 1024, 0, 640}, describe(text::boxes));

  // Views 24 and 25 both lead here, but the back link names 25 whichever way the player came.
  view[98].back(25)
      .row({402, 552, 348, 464}, go(99))
      .row({662, 896, 284, 558}, go(100))
      .row({170, 412, 118, 240}, !found(Item::rags), pickUp(Item::rags, Task{43}))
      .row({0, 116, 16, 640}, go(118))
      .row({190, 612, 486, 640}, describe(text::shelf))
      .row({124, 620, 0, 234}, describe(text::shelf))
      .row({708, 1024, 572, 640}, describe(text::drain))
      .row({186, 328, 230, 376}, describe(730))
      .row({144, 642, 170, 490}, describe(text::racking))
      .row({46, 1024, 386, 640}, describe(text::floor))
      .row({0, 1020, 0, 406}, describe(text::blockWall));

  // Until the led is found its row takes the whole screen. Afterwards taps below y 118 describe
  // the boxes and those above it the wall.
  view[99].up(98)
      .row({0, 1024, 0, 640}, !found(Item::led), pickUp(Item::led, Task{41}))
      .row({0, 1024, 118, 640}, describe(text::boxes))
      .row({0, 1024, 0, 266}, describe(text::blockWall));

  // The test sits inside the step rather than in the row's condition, so that a tap after the find
  // says 364 instead of dropping through to the crate text.
  view[100].back(98)
      .row({206, 778, 208, 630},
           either(found(Item::coatofarms), say(364), pickUp(Item::coatofarms, Task{53})))
      .row({0, 1024, 0, 640}, describe(text::crate));

  // Three rectangles make up the trailer's outline. With the yswitch found, a tap at (400, 200)
  // misses the first of them and lands in the second.
  view[101].back(26).shiftRight(102)
      .row({326, 462, 158, 286}, !found(Item::yswitch), doPickupSwitch(Item::yswitch))
      .row({0, 354, 0, 134}, describe(text::towerWall))
      .row({336, 1024, 206, 640}, describe(text::pumpTrailer))
      .row({88, 638, 132, 270}, describe(text::pumpTrailer))
      .row({188, 362, 264, 374}, describe(text::pumpTrailer))
      .row({0, 380, 108, 640}, describe(text::drain))
      .row({290, 1024, 0, 288}, describe(text::brickWall));

  view[102].back(26).shiftLeft(101)
      .row({492, 714, 234, 538}, inTurn(sound("funnygas"), describe(text::gasCylinder)))
      .row({0, 192, 388, 640}, describe(text::pumpTrailer))
      .row({246, 490, 258, 562}, describe(734))
      .row({320, 510, 0, 274}, describe(735))
      .row({0, 440, 0, 494}, describe(text::brickWall))
      .row({500, 1024, 324, 640}, describe(text::drain))
      .row({172, 1024, 0, 640}, describe(text::floor));
}
// clang-format on

}  // namespace halden
