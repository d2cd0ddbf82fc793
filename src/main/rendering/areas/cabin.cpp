/*
 * Registers views 135 to 145 with their buttons, first-visit hooks and overlays. No game state is
 * passed in, so used(), found() and is() give conditions to be tested later, not results. One
 * change often shows in several views, and its overlays have to keep the same condition.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addCabinViews(ViewTable& view) {
  // The braces are a size and a centre: 818 by 550 around (615, 365) ends at x = 615 + 409 = 1024
  // and y = 365 + 275 = 640, the view's right and bottom edges.
  view[135].buttons({rightShiftButton, exitViewButton})
      .hook(firstTime(&Flags::foundLocationCabin, Task{8}, unlock(Achievement::Cabin)))
      .overlay(54, {818, 550}, {615, 365}, used(Item::column))
      .overlay(155, {50, 58}, {893, 509}, used(Item::usb));
  // Carries the same first-visit hook as view 135, with the same flag, since the player may see
  // either one first.
  view[136].buttons({leftShiftButton, exitViewButton})
      .hook(firstTime(&Flags::foundLocationCabin, Task{8}, unlock(Achievement::Cabin)))
      .overlay(66, {156, 156}, {494, 512}, found(Item::fluids))
      .overlay(109, {252, 162}, {184, 185}, used(Item::signals))
      .overlay(114, {144, 70}, {408, 241}, used(Item::cb))
      .overlay(143, {368, 254}, {840, 513}, used(Item::bearhat))
      .overlay(157, {188, 168}, {94, 556}, used(Item::usb));
  view[137].buttons({upButton});
  view[138].buttons({backButton})
      .overlay(156, {474, 640}, {787, 320}, used(Item::usb));
  view[139].buttons({backButton});
  view[140].buttons({rightShiftButton});
  view[141].buttons({backButton})
      .overlay(144, {1024, 640}, {512, 320}, used(Item::bearhat));
  view[142].buttons({backButton})
      .overlay(113, {1024, 640}, {512, 320}, used(Item::cb));
  // Purple, green and red have two overlays each and blue has three. fusesSolved is in every
  // condition, so all nine show once it is set, whatever the single flags say.
  view[143].buttons({backButton})
      .overlay(91, {148, 82}, {374, 377}, is(&Flags::purpleFuseIn) || is(&Flags::fusesSolved))
      .overlay(92, {124, 92}, {742, 240}, is(&Flags::purpleFuseIn) || is(&Flags::fusesSolved))
      .overlay(93, {170, 162}, {125, 267}, is(&Flags::greenFuseIn) || is(&Flags::fusesSolved))
      .overlay(94, {118, 58}, {797, 331}, is(&Flags::greenFuseIn) || is(&Flags::fusesSolved))
      .overlay(95, {182, 98}, {585, 225}, is(&Flags::redFuseIn) || is(&Flags::fusesSolved))
      .overlay(96, {102, 56}, {505, 378}, is(&Flags::redFuseIn) || is(&Flags::fusesSolved))
      .overlay(97, {136, 28}, {604, 336}, is(&Flags::blueFuseIn) || is(&Flags::fusesSolved))
      .overlay(98, {110, 56}, {611, 340}, is(&Flags::blueFuseIn) || is(&Flags::fusesSolved))
      .overlay(99, {150, 70}, {405, 231}, is(&Flags::blueFuseIn) || is(&Flags::fusesSolved));
  view[144].buttons({backButton})
      .overlay(112, {304, 180}, {872, 90}, used(Item::cb));
  // The two overlays depend on different items, so either can show alone.
  view[145].buttons({backButton})
      .overlay(110, {772, 640}, {386, 320}, used(Item::signals))
      .overlay(111, {154, 324}, {947, 478}, used(Item::cb));
}
// clang-format on

}  // namespace halden
