/*
 * Fills the table for the west hall and its close-ups. The left and right links run 18, 19, 20,
 * 21, 22 and round to 18, which is a neighbour here but gets no entry of its own. Some finds are
 * guarded where they are picked up; the hose and the windshield are guarded in the view that leads
 * to their close-up instead. Backdrop texts close each list, so new rows for small objects belong
 * above them.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addHallWestHotspots(HotspotTable& view) {
  // The way to 103 exists only while the hose is missing. After that a tap at (600, 420) reaches
  // the brick wall row instead.
  view[19].shiftLeft(18).shiftRight(20)
      .row({554, 682, 370, 484}, !found(Item::hose), go(103))
      .row({52, 250, 280, 440}, go(104))
      .row({686, 906, 0, 548}, go(105))
      .row({0, 254, 110, 500}, go(2))
      .row({274, 1024, 46, 452}, describe(text::brickWall))
      .row({0, 1024, 0, 104}, describe(text::ceiling))
      .row({0, 1024, 450, 640}, describe(text::floor));

  // The windshield's close-up closes in the same way: (350, 450) leads to 111 until it is found,
  // then describes the block wall. Where the exits to 115 and 109 overlap, as at (900, 200), 115
  // wins.
  view[20].shiftLeft(19).shiftRight(21).back(18)
      .row({808, 1004, 184, 556}, go(115))
      .row({128, 1024, 0, 218}, go(109))
      .row({0, 146, 0, 576}, go(19))
      .row({360, 486, 404, 510}, go(106))
      .row({196, 358, 406, 494}, !found(Item::windshield), go(111))
      .row({168, 362, 220, 408}, go(110))
      .row({490, 776, 320, 548}, go(108))
      .row({0, 768, 486, 640}, describe(text::floor))
      .row({758, 1024, 528, 640}, describe(text::floor))
      .row({342, 1024, 212, 544}, describe(text::blockWall));

  // The small exits to 165 and 166 come before the larger one to 164, which they overlap. So (730,
  // 350) leads to 165, (730, 300) to 166 and (600, 350) to 164.
  view[21].shiftLeft(20).shiftRight(22)
      .row({0, 154, 100, 498}, go(115))
      .row({0, 552, 0, 150}, go(109))
      .row({154, 536, 228, 518}, go(112))
      .row({704, 820, 330, 416}, go(165))
      .row({718, 810, 134, 340}, go(166))
      .row({508, 750, 236, 474}, go(164))
      .row({890, 1024, 258, 428}, go(114))
      .row({778, 1024, 0, 444}, describe(text::brickWall))
      .row({126, 834, 0, 288}, describe(text::blockWall))
      .row({0, 1024, 424, 640}, describe(text::floor));

  view[22].shiftLeft(21).shiftRight(18)
      .row({46, 328, 378, 520}, go(114))
      .row({464, 904, 196, 570}, go(113))
      .row({848, 1024, 124, 478}, go(45))
      .row({0, 868, 0, 518}, describe(text::brickWall))
      .row({0, 1024, 472, 640}, describe(text::floor))
      .row({834, 1024, 0, 174}, describe(text::brickWall));

  // The pickup has no condition of its own and relies on the guard in view 19, where it returns
  // the player. Another way into this view would need the same guard, or the hose would be on
  // offer again.
  view[103].back(19)
      .row({242, 676, 120, 542}, inTurn(pickUp(Item::hose, Task{66}), go(19)))
      .row({456, 1024, 0, 412}, describe(text::brickWall))
      .row({0, 522, 0, 356}, describe(text::brickWall))
      .row({0, 1024, 344, 640}, describe(text::floor));

  view[104].back(19)
      .row({236, 602, 0, 110}, go(34))
      .row({588, 1024, 440, 640}, describe(text::floor))
      .row({536, 930, 214, 446}, describe(text::lockers))
      .row({776, 1024, 0, 500}, describe(text::brickWall))
      .row({600, 828, 0, 124}, describe(text::brickWall))
      .row({0, 794, 0, 640}, describe(text::lockers));

  view[105].back(19)
      .row({308, 880, 6, 344}, testAlarm())
      .row({550, 910, 376, 640}, go(19))
      .row({870, 1024, 460, 640}, describe(text::brickWall))
      .row(anywhere, describe(text::ceiling));

  // With both nut and boots found, the first row covers every boot rectangle below it and answers
  // with 361. Until then, the two middle rectangles lead to the close-up, or say 359 if the nut
  // alone is gone.
  view[106].back(20)
      .row({126, 776, 148, 602}, is(&Flags::foundBootNut) && found(Item::boots), describe(361))
      .row({348, 552, 186, 400}, either(&Flags::foundBootNut, say(359), go(107)))
      .row({364, 584, 394, 544}, either(&Flags::foundBootNut, say(359), go(107)))
      .row({140, 360, 314, 600}, describe(text::strangersBoots))
      .row({536, 744, 174, 440}, !found(Item::boots),
           inTurn(pickUp(Item::boots, Task{63}), describe(362)))
      .row({736, 1024, 0, 338}, describe(text::whiteCabinet))
      .row({0, 770, 0, 464}, describe(text::blockWall))
      .row({0, 1024, 318, 640}, describe(text::floor));

  // The boots can be taken here as well as in 106, with the same guard, task and text, so change
  // both together. Taking the nut returns to 106 before the pickup step runs; once it is found,
  // its rectangle falls to text 359.
  view[107].up(106)
      .row({864, 1024, 182, 640}, !found(Item::boots),
           inTurn(pickUp(Item::boots, Task{63}), describe(362)))
      .row({0, 208, 144, 636}, describe(text::strangersBoots))
      .row({554, 726, 342, 526}, !is(&Flags::foundBootNut),
           inTurn(go(106), doPickupNut(&Flags::foundBootNut)))
      .row({194, 860, 104, 640}, describe(359))
      .row({0, 1016, 0, 232}, describe(text::blockWall));

  // Once the matches are found, what a tap in their place describes depends on its height: (800,
  // 200) is the white cabinet, (800, 100) the block wall.
  view[108].back(20)
      .row({98, 574, 80, 364}, !is(&Flags::foundWhiteCabStab),
           doPickupStab(&Flags::foundWhiteCabStab))
      .row({730, 916, 52, 238}, !found(Item::matches), pickUp(Item::matches, Task{56}))
      .row({112, 580, 236, 640}, describe(text::whiteCabinet))
      .row({578, 880, 142, 476}, describe(text::whiteCabinet))
      .row({894, 1024, 0, 316}, go(115))
      .row({574, 1024, 308, 640}, describe(text::floor))
      .row(anywhere, describe(text::blockWall));

  view[109].back(20)
      .row({126, 256, 552, 640}, go(110))
      .row({458, 580, 490, 640}, go(115))
      .row({66, 1020, 96, 512}, describe(text::makersName))
      .row({500, 1024, 0, 160}, describe(text::blockWall))
      .row({132, 1022, 494, 640}, describe(text::blockWall))
      .row({0, 216, 216, 640}, describe(text::brickWall))
      .row({0, 568, 0, 302}, describe(text::ceiling));

  view[110].back(20)
      .row({262, 614, 0, 160}, go(109))
      .row({376, 872, 20, 640}, describe(738))
      .row({288, 1024, 0, 640}, describe(text::blockWall))
      .row({0, 330, 0, 640}, describe(text::brickWall));

  // Like the hose in 103, the windshield is unguarded here and depends on the condition in view
  // 20.
  view[111].back(20)
      .row({64, 328, 0, 158}, go(110))
      .row({128, 942, 130, 540}, inTurn(pickUp(Item::windshield, Task{54}), go(20)))
      .row({434, 1024, 0, 386}, describe(text::blockWall))
      .row({0, 486, 0, 334}, describe(text::blockWall))
      .row({0, 1024, 282, 640}, describe(text::floor));

  view[112].back(21)
      .row({0, 208, 0, 358}, go(115))
      .row({160, 494, 150, 546}, describe(text::crate))
      .row({448, 1024, 130, 640}, describe(text::toolChest))
      .row({0, 524, 330, 640}, describe(text::floor))
      .row({148, 1024, 0, 238}, describe(text::blockWall));

  // Text 740 is spread over four rectangles. The funnel lies inside the lowest of them and must
  // stay above it.
  view[113].back(22)
      .row({356, 536, 360, 518}, !found(Item::funnel), pickUp(Item::funnel, Task{23}))
      .row({150, 334, 196, 390}, !is(&Flags::foundOxyGD), doOxyPickup(&Flags::foundOxyGD))
      .row({862, 1024, 124, 404}, describe(740))
      .row({350, 556, 172, 310}, describe(740))
      .row({484, 1024, 0, 514}, describe(740))
      .row({0, 638, 356, 640}, describe(740))
      .row({0, 572, 0, 522}, describe(text::brickWall))
      .row({582, 1024, 480, 640}, describe(text::floor));

  // The stab's rectangle reaches further left than the tool chest. After the find, (200, 300)
  // describes the chest and (50, 300) the brick wall.
  view[114].back(22)
      .row({24, 316, 170, 498}, !is(&Flags::foundBlueToolStab),
           doPickupStab(&Flags::foundBlueToolStab))
      .row({144, 760, 150, 506}, describe(text::toolChest))
      .row({0, 1024, 0, 402}, describe(text::brickWall))
      .row({0, 1024, 398, 640}, describe(text::floor));

  view[157].back(110);

  view[164].back(21)
      .row({560, 1024, 128, 416}, go(167))
      .row({0, 1024, 220, 640}, describe(text::toolChest))
      .row({0, 1024, 0, 268}, describe(text::blockWall));

  // The exit to 166 is cut from the corner of the inflateTires rectangle: (900, 200) changes view,
  // (900, 300) works on the tires.
  view[165].back(21)
      .row({810, 1024, 0, 268}, go(166))
      .row({150, 976, 42, 608}, inflateTires())
      .row({0, 382, 0, 370}, describe(text::toolChest))
      .row({338, 876, 0, 134}, describe(text::blockWall))
      .row({0, 1024, 230, 640}, describe(text::floor));

  view[166].back(21)
      .row({402, 750, 62, 640}, describe(739))
      .row(anywhere, describe(text::blockWall));

  // Back leads to 164, but the exit to 165 goes to a view whose own back link is 21, so that route
  // skips 164.
  view[167].back(164)
      .row({936, 1024, 330, 636}, go(165))
      .row({28, 1020, 10, 596}, describe(text::boxes));
}
// clang-format on

}  // namespace halden
