/*
 * Registers the outdoor views, among them those where deliveries appear. A delivered part shows
 * between two events: its delivery flag is set and its item is not yet found. Each overlay tests
 * both, so it is absent before the delivery and again after the pick-up.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addOutdoorsViews(ViewTable& view) {
  view[2].buttons({})
      .hook(showcaseMapTutor)
      .overlay(132, {90, 102}, {329, 589}, is(&Flags::foundOxyOS));
  view[33].buttons({backButton});
  view[34].buttons({backButton})
      .overlay(131, {246, 304}, {357, 488}, is(&Flags::foundOxyOS));
  // The engine is also drawn in view 46, under the same condition.
  view[45].buttons({leftButton})
      .hook(firstTime(&Flags::foundLocationDelivery, Task{6}))
      .overlay(51, {258, 228}, {633, 238}, is(&Flags::deliveryOfEngine) && !found(Item::engine));
  view[46].buttons({backButton})
      .hook(showComputerTutorNotes)
      .overlay(52, {636, 426}, {582, 375}, is(&Flags::deliveryOfEngine) && !found(Item::engine));
  view[47].buttons({leftShiftButton})
      .hook(showComputerTutorNotes)
      .overlay(158, {1024, 640}, {512, 320}, is(&Flags::deliveryOfPnP) && !found(Item::plate));
  // Three deliveries can lie here together, and each comes and goes by its own flag and item.
  view[48].buttons({backButton})
      .hook(showComputerTutorNotes)
      .overlay(13, {266, 252}, {569, 322}, is(&Flags::deliveryOfGoggles) && !found(Item::goggles))
      .overlay(49, {428, 396}, {510, 368}, is(&Flags::deliveryOfBrake) && !found(Item::brakes2))
      .overlay(50, {474, 402}, {569, 383}, is(&Flags::deliveryOfSirens) && !found(Item::siren2));
  view[115].buttons({backButton})
      .hook(ambient(313))
      .hook(firstTime(&Flags::foundLocationParking, Task{9}, unlock(Achievement::DOVcar)))
      .overlay(41, {104, 84}, {688, 326}, found(Item::hat));
  // One of the two always applies: describe(568) once the battery is found, say(569) until then.
  view[116].buttons({backButton})
      .hook(either(found(Item::battery), describe(568), say(569)));
  // Remark and overlay both begin when the hat is found, and view 115 changes with them.
  view[159].buttons({backButton})
      .hook(found(Item::hat), say(566))
      .overlay(42, {400, 296}, {536, 492}, found(Item::hat));
}
// clang-format on

}  // namespace halden
