/*
 * Maps taps in the main views around the truck and in close-ups reached from them. Views 15 to 18
 * form a ring through their left and right buttons, and the close-ups lead back to it through back
 * or shift buttons. Jobs such as fitCoatOfArms() are called once, while the table is built; the
 * actions they return look at the player's progress on each tap.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addTruckHotspots(HotspotTable& view) {
  // While truckLightsOn() holds, the first row swallows taps that the buttons and bottom bar
  // leave. `nothing` still counts as a taken tap, so no error sound follows; placed lower, the row
  // would let taps through to the rows above it.
  view[15].left(18).right(16).back(2)
      .row(anywhere, truckLightsOn(), nothing)
      .row({226, 816, 452, 568}, go(73))
      .row({708, 808, 358, 448}, go(71))
      .row({226, 348, 354, 456}, go(70))
      .row({348, 710, 312, 450}, go(72))
      .row({346, 696, 92, 202}, go(75))
      .row({320, 716, 228, 316},
           inTurn(go(169, "hood"), either(&Flags::securedEngine, say(722), say(721))))
      .row({400, 638, 0, 104}, go(74))
      .row({694, 812, 254, 370}, go(69))
      .row({230, 348, 266, 374}, go(68))
      .row({0, 278, 460, 640}, go(104))
      .row({0, 316, 0, 502}, go(22))
      .row({742, 1024, 0, 386}, go(23))
      .row({800, 1024, 378, 640}, describe(text::floor));

  // Small targets precede the wide ones they overlap. At (820, 325) the wheel hub wins over view
  // 35, at (400, 200) view 43 wins over view 20, and at (1000, 600) the drain wins over the floor.
  view[16].left(15).right(17).shiftLeft(26).shiftRight(23).back(24).up(20)
      .row({242, 412, 374, 486}, go(40))
      .row({96, 232, 324, 454}, go(37))
      .row({380, 640, 254, 416}, go(41))
      .row({700, 862, 316, 466}, setRearWheelHubView)
      .row({696, 840, 230, 332}, go(35))
      .row({842, 944, 226, 374}, go(36))
      .row({358, 880, 134, 254}, go(43))
      .row({216, 360, 178, 372}, go(39))
      .row({128, 918, 0, 238}, go(20))
      .row({920, 1024, 130, 448}, go(45))
      .row({0, 108, 236, 420}, go(104))
      .row({636, 702, 268, 458}, go(168))
      .row({78, 254, 222, 328}, go(69))
      .row({788, 1024, 558, 640}, describe(text::drain))
      .row({0, 158, 412, 556}, describe(text::drain))
      .row({8, 1024, 394, 640}, describe(text::floor))
      .row({0, 164, 0, 226}, describe(text::brickWall))
      .row({894, 1024, 0, 178}, describe(text::ceiling));

  // Going to 53 is wrapped in inTurn to add the meow, so the row is not a plain GoTo and 53 is not
  // listed among this view's destinations. The door text precedes the bodywork text, which it
  // overlaps: (570, 300) describes the door.
  view[17].left(16).right(18).back(45)
      .row({272, 430, 210, 582}, go(52))
      .row({402, 568, 358, 540}, go(52))
      .row({430, 734, 206, 282}, go(49))
      .row({270, 704, 46, 212}, inTurn(go(53), catMeows))
      .row({706, 782, 212, 344}, go(51))
      .row({232, 782, 524, 640}, go(55))
      .row({708, 834, 96, 252}, go(54))
      .row({0, 274, 162, 492}, go(26))
      .row({742, 1024, 150, 468}, go(19))
      .row({762, 1024, 462, 640}, describe(text::floor))
      .row({0, 284, 478, 640}, describe(text::floor))
      .row({0, 1024, 0, 200}, describe(text::ceiling))
      .row({562, 752, 266, 524}, describe(text::compartmentDoor))
      .row({412, 586, 266, 394}, describe(text::bodywork));

  // View 59 lies inside the wide rectangle for 24, so its row comes first: (400, 200) goes to 59
  // and (400, 100) to 24.
  view[18].left(17).right(15).shiftLeft(22).shiftRight(19).back(20).up(24)
      .row({338, 662, 268, 424}, go(60))
      .row({150, 340, 332, 492}, go(57))
      .row({150, 346, 244, 346}, go(56))
      .row({60, 164, 252, 410}, go(58))
      .row({806, 950, 344, 476}, go(63))
      .row({660, 818, 194, 448}, go(61))
      .row({170, 660, 152, 256}, go(59))
      .row({98, 920, 26, 278}, go(24))
      .row({802, 966, 260, 374}, go(68))
      .row({916, 1024, 116, 450}, go(26))
      .row({0, 170, 190, 512}, go(17))
      .row({0, 1024, 412, 640}, describe(text::floor))
      .row({0, 1024, 0, 204}, describe(text::ceiling));

  // The siren row covers part of the hood row: (500, 200) taps the sirens, and (500, 50) opens the
  // hood view.
  view[68].shiftRight(15)
      .row({104, 720, 122, 610}, tapSirens)
      .row({0, 1018, 0, 278}, go(169, "hood"))
      .row({882, 1024, 148, 640}, go(72))
      .row({0, 920, 272, 640}, go(63));

  view[69].shiftLeft(15)
      .row({164, 950, 56, 532}, tapSirens)
      .row({78, 1024, 0, 140}, go(169, "hood"))
      .row({0, 160, 0, 640}, go(72))
      .row({148, 1024, 346, 640}, go(37));

  // The headlight reaches down to 598, so within its width the row to 73 begins to act below that
  // edge, not at its own 546.
  view[70].back(15)
      .row({244, 882, 110, 598}, tapHeadlight)
      .row({230, 1024, 546, 640}, go(73))
      .row({840, 1024, 0, 574}, go(72))
      .row({182, 908, 0, 618}, describe(text::bodywork))
      .row({0, 258, 0, 640}, describe(text::brickWall));

  view[71].back(15)
      .row({202, 966, 72, 532}, tapHeadlight)
      .row({0, 200, 0, 542}, go(72))
      .row({0, 870, 530, 640}, go(73))
      .row({184, 940, 0, 150}, describe(text::bodywork))
      .row({870, 1024, 0, 640}, describe(text::floor));

  // One row serves the whole job; the item in hand and earlier progress pick the answer at each
  // tap.
  view[72].back(15)
      .row({4, 1024, 0, 640}, fitCoatOfArms());

  // The two rows share the band from 492 to 506, where the bumper wins.
  view[73].back(15)
      .row({0, 1024, 0, 506}, polishBumper())
      .row({0, 1024, 492, 640}, describe(text::floor));

  view[74].back(15)
      .row({292, 772, 488, 640}, go(75))
      .row({338, 722, 124, 504}, describe(text::aerialLadder))
      .row({156, 342, 486, 638}, go(18))
      .row({732, 880, 484, 640}, go(16))
      .row({2, 266, 408, 640}, describe(text::brickWall))
      .row({808, 1024, 418, 640}, describe(text::brickWall))
      .row({0, 1024, 0, 492}, describe(text::ceiling));

  // Between 140 and 152 the windshield wins over the way to 62, which in turn wins over the ladder
  // text down to 70.
  view[75].back(15).up(74)
      .row({6, 1012, 140, 634}, mendWindshield())
      .row({4, 1024, 36, 152}, go(62))
      .row({156, 934, 0, 70}, describe(text::aerialLadder));

  // The two conditions are opposites, so just one row is open at a time. The second needs its own
  // test: without it, a tap outside the first rectangle would reach tapEngineBay before
  // securedEngine is set.
  view[169].shiftLeft(15)
      .row({64, 940, 34, 620}, !is(&Flags::securedEngine), tapNoEngine)
      .row(anywhere, is(&Flags::securedEngine), tapEngineBay);
}
// clang-format on

}  // namespace halden
