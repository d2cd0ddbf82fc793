/*
 * Fills the table for views 135 to 145: each view gets its links to neighbours, then rows that tie
 * a rectangle, and sometimes a condition, to a step. Rectangles read left, right, top, bottom on a
 * 1024 by 640 screen. Many overlap, and they are laid out for the first matching row to win, so
 * moving a row changes what a tap does.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addCabinHotspots(HotspotTable& view) {
  view[135].shiftRight(136).up(26)
      .row({476, 1024, 0, 120}, go(15))
      .row({0, 480, 0, 216}, go(26))
      .row({480, 720, 520, 640}, go(137))
      .row({740, 960, 400, 600}, go(138))
      .row({340, 766, 200, 520}, tapSteeringWheelCabin)
      .row({420, 962, 120, 544}, go(139))
      .row({0, 486, 420, 640}, go(140));

  // The fluids row stands ahead of the exits it overlaps: a tap at (450, 460) picks them up, and
  // once they are found the same tap falls through to go(142). The fuse panel row changes view
  // first, and speaks only while fusesSolved is unset.
  view[136].shiftLeft(135).up(19)
      .row({580, 1024, 0, 212}, go(19))
      .row({376, 512, 122, 206},
           inTurn(go(143), either(!is(&Flags::fusesSolved), say(kFusePanelUnsolved))))
      .row({64, 278, 156, 252}, go(145))
      .row({204, 380, 134, 228}, go(145))
      .row({0, 594, 0, 192}, go(15))
      .row({410, 558, 434, 584}, !found(Item::fluids),
           inTurn(pickUp(Item::fluids, Task{20}), sound("tool_fluids")))
      .row({540, 1024, 422, 640}, go(141))
      .row({118, 360, 222, 544}, go(144))
      .row({336, 486, 202, 484}, go(142))
      .row({0, 244, 468, 640}, go(138))
      .row({454, 632, 166, 444}, fileRegistration());

  view[137].up(135)
      .row({554, 1024, 228, 638}, describe(754))
      .row({280, 1024, 158, 640}, describe(755))
      .row(anywhere, describe(756));

  view[138].back(135)
      .row({200, 1008, 184, 640}, playMusic())
      .row({0, 954, 0, 580}, go(139));

  view[139].back(135)
      .row({4, 1024, 0, 640}, describe(757));

  view[140].shiftRight(135)
      .row({0, 324, 314, 640}, describe(758))
      .row({0, 416, 0, 350}, describe(text::cabSeat))
      .row({316, 944, 192, 640}, describe(text::cabSeat));

  view[141].back(136)
      .row({24, 698, 4, 624}, seatBear())
      .row({702, 1024, 0, 640}, describe(text::cabSeat));

  view[142].back(136)
      .row({4, 994, 110, 610}, tapCBUnit);

  // Leaving by the back link also runs takeFusesOut, after the move to 136. The wide
  // fuseTapped(std::nullopt) row covers most of the narrower fuse rows, so it has to stay last.
  view[143].back(inTurn(go(136), takeFusesOut))
      .row({306, 448, 334, 434}, fuseTapped(Fuse::purple))
      .row({732, 850, 298, 360}, fuseTapped(Fuse::green))
      .row({450, 554, 332, 426}, fuseTapped(Fuse::red))
      .row({514, 672, 308, 380}, fuseTapped(Fuse::blue))
      .row({48, 204, 222, 340}, fuseTappedOntop)
      .row({322, 470, 182, 284}, fuseTappedOntop)
      .row({516, 664, 172, 266}, fuseTappedOntop)
      .row({692, 812, 184, 290}, fuseTappedOntop)
      .row({16, 970, 116, 448}, fuseTapped(std::nullopt));

  view[144].back(136)
      .row({490, 1024, 0, 164}, go(142))
      .row(anywhere, inTurn(sound("switch1"), describe(760)));

  view[145].back(136)
      .row({542, 1024, 424, 640}, go(142))
      .row({328, 640, 506, 640}, go(144))
      .row({646, 1024, 68, 336}, inTurn(sound("switch2"), describe(628)))
      .row({18, 662, 66, 420}, tapSignalUnit);
}
// clang-format on

}  // namespace halden
