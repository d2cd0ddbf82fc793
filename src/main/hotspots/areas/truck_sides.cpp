/*
 * Maps taps in the close-ups of the truck's sides, compartments, ladders and roof. Job actions
 * share flags and items across views, so work done in one view changes the answer in another.
 * Within a view, overlapping rows are settled by order, with descriptions of bodywork or floor
 * commonly taking what is left. Where no such row closes the gap, the tap ends in the error sound.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addTruckSidesHotspots(HotspotTable& view) {
  // The rows overlap from 200 to 216, where going to 43 wins.
  view[35].back(16)
      .row({0, 1024, 0, 216}, go(43))
      .row({0, 1024, 200, 640}, describe(text::bodywork));

  // The bodywork row precedes the row to 17, so 17 is reached to the right of 808, although its
  // rectangle starts at 772.
  view[36].back(16)
      .row({0, 432, 130, 330}, go(43))
      .row({392, 712, 234, 640}, describe(text::compartmentDoor))
      .row({434, 880, 0, 208}, describe(text::warningLamp))
      .row({0, 808, 0, 640}, describe(text::bodywork))
      .row({772, 1024, 0, 638}, go(17));

  // The same rectangle serves each stage of the wheel nut job, so two taps in one place can place
  // the nut and then tighten it.
  view[37].back(16)
      .row({210, 866, 30, 610}, fitWheelNuts())
      .row({776, 1024, 0, 362}, describe(text::bodywork))
      .row({0, 200, 140, 398}, go(73))
      .row({2, 1024, 374, 640}, describe(text::floor))
      .row({0, 332, 0, 156}, describe(text::bodywork));

  view[38].left(168).back(16)
      .row({14, 1008, 20, 622}, tapBrakeArea);

  // The door takes the strip from 256 to 328 that it shares with the way to 15.
  view[39].back(16).up(62)
      .row({256, 834, 0, 640}, go(135, "door"))
      .row({0, 328, 256, 382}, go(15))
      .row({0, 280, 362, 640}, go(37))
      .row({844, 1024, 284, 640}, go(41))
      .row({868, 1024, 56, 164}, describe(text::warningLamp))
      .row({790, 1024, 0, 634}, describe(text::bodywork))
      .row({0, 300, 0, 298}, describe(text::brickWall));

  // Both rows to 44 precede the one to 39: (300, 150) goes to 44, and (500, 50) to 39.
  view[40].back(16)
      .row({220, 890, 106, 614}, go(44))
      .row({102, 360, 104, 376}, go(44))
      .row({0, 146, 98, 432}, go(37))
      .row({760, 1024, 0, 330}, go(41))
      .row({212, 882, 0, 172}, go(39))
      .row({0, 280, 0, 156}, describe(text::bodywork))
      .row({0, 1024, 330, 640}, describe(text::floor));

  // The row to 42 is a window in the compartment door text: (400, 400) goes closer, while (600,
  // 400) describes the door.
  view[41].back(16)
      .row({324, 504, 306, 442}, go(42))
      .row({16, 320, 124, 466}, go(67, "compartmentopen"))
      .row({746, 1024, 214, 528}, setRearWheelHubView)
      .row({0, 1024, 0, 100}, go(43))
      .row({322, 910, 126, 478}, describe(text::compartmentDoor))
      .row({0, 920, 466, 608}, describe(text::runningBoard))
      .row({0, 1024, 66, 558}, describe(text::bodywork))
      .row({2, 1024, 544, 640}, describe(text::floor));

  view[42].back(41)
      .row({166, 896, 128, 584}, describe(715))
      .row({726, 1024, 488, 640}, describe(text::runningBoard))
      .row({726, 1024, 0, 372}, describe(text::compartmentDoor))
      .row(anywhere, describe(text::bodywork));

  // The rows share the band from 356 to 418, and the fastening row has no condition, so it keeps
  // that band even when its job is done. With the oil in hand, (500, 400) still gets a fastening
  // message; (500, 250) oils the ladders.
  view[43].back(16)
      .row({0, 1024, 356, 640}, fastenAuxLadders())
      .row({176, 922, 140, 418}, oilLadders())
      .row({0, 1024, 0, 390}, describe(text::aerialLadder));

  // installTransmission does not check the hand itself, so the condition on the first row is what
  // protects it. Installing empties the hand, which closes that row, and a tap at (300, 300) then
  // moves on to the row that says 896.
  view[44].shiftLeft(40)
      .row({140, 910, 100, 540}, inHand(Item::transmission), installTransmission())
      .row({608, 890, 410, 640}, describe(711))
      .row({150, 900, 108, 530}, either(&Flags::truckTransInstalled, say(896), say(712)))
      .row({0, 1024, 0, 498}, describe(713))
      .row({0, 420, 490, 570}, go(34))
      .row({4, 1024, 464, 640}, describe(text::floor));

  view[49].back(17)
      .row({126, 986, 142, 236}, describe(text::warningLamp))
      .row({0, 884, 0, 98}, describe(text::aerialLadder))
      .row({432, 1024, 262, 460}, describe(text::compartmentDoor))
      .row(anywhere, describe(text::bodywork));

  // The plate takes the strip from 54 to 148 that it shares with the way back to 52.
  view[50].back(52)
      .row({54, 912, 40, 550}, tapPlate)
      .row({0, 148, 0, 606}, go(52))
      .row({868, 1024, 8, 564}, describe(text::compartmentDoor))
      .row({4, 738, 518, 640}, describe(text::floor))
      .row({78, 1024, 0, 640}, describe(text::bodywork));

  // The lamp text covers the same column above and below the unit: (500, 300) works on the unit,
  // and (500, 500) describes the lamp.
  view[51].back(17)
      .row({394, 716, 136, 458}, openLedUnit())
      .row({394, 704, 4, 640}, describe(text::warningLamp))
      .row({0, 414, 70, 428}, describe(text::compartmentDoor))
      .row(anywhere, describe(text::bodywork));

  // Here going to 53 is a plain go, so 53 is recorded as a destination, unlike in views 17 and 54.
  // Its row must precede the one to 16, which also covers 300 to 384.
  view[52].back(17)
      .row({632, 920, 310, 616}, go(50))
      .row({722, 1024, 0, 136}, go(49))
      .row({932, 1024, 314, 634}, describe(text::compartmentDoor))
      .row({300, 654, 0, 640}, go(53))
      .row({386, 1024, 0, 640}, describe(text::bodywork))
      .row({0, 384, 0, 470}, go(16))
      .row({0, 420, 468, 640}, describe(text::floor));

  // The climbing row must precede the ladder text, which covers much of it. It answers even when
  // the climb is not yet allowed, with a message in place of the move.
  view[53].back(17)
      .row({350, 576, 86, 242}, catMeows)
      .row({36, 352, 374, 640}, climbToTheCat())
      .row({96, 1024, 284, 640}, describe(text::aerialLadder))
      .row({0, 1024, 0, 288}, describe(text::ceiling))
      .row({0, 154, 270, 640}, describe(text::brickWall));

  view[54].back(17)
      .row({0, 426, 54, 500}, inTurn(go(53), catMeows))
      .row({408, 906, 240, 576}, describe(text::stowedGear))
      .row({902, 1024, 114, 600}, go(105))
      .row({0, 782, 480, 640}, describe(text::bodywork))
      .row({0, 1024, 0, 272}, describe(text::ceiling));

  // Between 134 and 170 the row to 44 wins over the row to 52.
  view[55].up(17)
      .row({124, 910, 134, 380}, go(44))
      .row({0, 1024, 0, 170}, go(52))
      .row({0, 210, 134, 388}, go(26))
      .row({0, 1024, 114, 640}, describe(text::floor));

  view[56].back(18)
      .row({0, 490, 0, 198}, describe(text::stowedGear))
      .row(anywhere, describe(text::bodywork));

  view[57].back(18)
      .row({50, 1016, 12, 640}, tapBrakeArea);

  // The second lamp overlaps the way to 17, so it comes first: (150, 100) describes the lamp, and
  // (150, 300) goes to 17.
  view[58].back(18)
      .row({310, 616, 106, 220}, describe(text::warningLamp))
      .row({82, 276, 44, 174}, describe(text::warningLamp))
      .row({2, 216, 58, 640}, go(17))
      .row({0, 1024, 0, 206}, describe(text::stowedGear))
      .row({148, 1024, 178, 640}, describe(text::bodywork));

  // The same job is offered in view 43. Both test laddersLubbed, so oiling in one view finishes it
  // in the other.
  view[59].back(18)
      .row({62, 910, 88, 532}, oilLadders())
      .row({0, 560, 462, 640}, describe(text::stowedGear))
      .row({522, 816, 546, 640}, describe(text::stowedGear))
      .row({0, 1024, 0, 410}, describe(text::aerialLadder))
      .row({0, 1024, 288, 640}, describe(text::cabRoof));

  // The compartment rows overlap the door text at both ends, and opening wins: (260, 300) opens
  // 64, and (697, 300) opens 65.
  view[60].back(18)
      .row({34, 290, 94, 486}, go(64, "compartmentopen"))
      .row({694, 1024, 92, 468}, go(65, "compartmentopen"))
      .row({246, 700, 94, 464}, describe(text::compartmentDoor))
      .row({46, 1024, 480, 596}, describe(text::runningBoard))
      .row({0, 1024, 494, 640}, describe(text::floor))
      .row({0, 58, 242, 510}, describe(669))
      .row({0, 1024, 0, 506}, describe(text::bodywork));

  // The roof row comes before the door: (300, 120) lies in both and goes to 62.
  view[61].back(18).up(62)
      .row({0, 600, 20, 160}, go(62))
      .row({36, 578, 94, 638}, go(136, "door"))
      .row({0, 1022, 0, 188}, describe(text::aerialLadder))
      .row({0, 64, 168, 640}, describe(text::bodywork))
      .row({574, 1024, 346, 568}, go(15))
      .row({554, 1024, 540, 640}, go(63))
      .row({562, 800, 180, 352}, go(91))
      .row({764, 1024, 166, 376}, describe(text::brickWall));

  view[62].back(61)
      .row({22, 966, 124, 382}, tapLightbar)
      .row({0, 1024, 0, 164}, describe(text::aerialLadder))
      .row({0, 586, 444, 640}, go(61))
      .row({0, 1024, 330, 640}, describe(text::cabRoof));

  // The row to 73 takes the band from 216 to 262 that it shares with the row to 15.
  view[63].back(18)
      .row({0, 178, 0, 476}, go(61))
      .row({798, 1024, 216, 386}, go(73))
      .row({262, 822, 66, 572}, describe(720))
      .row({0, 1024, 340, 640}, describe(text::floor))
      .row({798, 1024, 0, 262}, go(15))
      .row({160, 934, 0, 464}, describe(text::bodywork));

  // The job covers part of the compartment door: (700, 300) is an attempt to stow, and (900, 300)
  // describes the door.
  view[64].back(60)
      .row({12, 796, 10, 640}, stowOxygen())
      .row({828, 1024, 582, 640}, describe(text::runningBoard))
      .row({638, 1024, 0, 568}, describe(text::compartmentDoor));

  // No row covers the whole picture, so a tap at (50, 300) is refused.
  view[65].back(60)
      .row({98, 310, 52, 218}, go(66))
      .row({306, 950, 46, 610}, tapHose)
      .row({0, 166, 564, 640}, describe(text::runningBoard));

  // Between 784 and 796 lies a gap that belongs to neither row.
  view[66].shiftRight(65)
      .row({42, 784, 8, 626}, fitSwitches())
      .row({796, 1024, 4, 640}, go(65));

  view[67].back(41)
      .row({42, 974, 34, 616}, stowGear())
      .row({0, 1024, 0, 640}, describe(text::bodywork));

  // The floor precedes the last running board row and takes their shared strip from 464 to 478.
  // The larger running board row stands before the floor: (300, 300) describes the board, and
  // (300, 500) the floor.
  view[168].shiftLeft(41).shiftRight(38)
      .row({600, 1022, 0, 640}, tapStabLeg)
      .row({124, 428, 0, 156}, describe(text::compartmentDoor))
      .row({0, 176, 0, 192}, describe(text::runningBoard))
      .row({64, 312, 100, 260}, describe(text::runningBoard))
      .row({186, 514, 178, 446}, describe(text::runningBoard))
      .row({360, 634, 0, 308}, describe(text::compartmentDoor))
      .row({0, 478, 216, 640}, describe(text::floor))
      .row({464, 594, 338, 512}, describe(text::runningBoard));

  view[178].right(57)
      .row({50, 1024, 16, 640}, tapBrakeArea);

  view[179].back(17)
      .row({276, 750, 112, 494}, tapLEDs)
      .row({408, 658, 0, 640}, describe(text::warningLamp))
      .row({0, 388, 66, 404}, describe(text::compartmentDoor))
      .row(anywhere, describe(text::bodywork));
}
// clang-format on

}  // namespace halden
