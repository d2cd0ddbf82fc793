/*
 * Fills in the views of the truck and its parts, mapping repair progress to cut-outs laid over
 * each view's picture. Nothing is stored when a part is fitted except the game state. The
 * conditions read that state at each drawing, so one used item can change several views together.
 * Overlays are laid in the order written, so a later one covers an earlier one where they overlap,
 * and stages that replace each other exclude one another by condition.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addTruckViews(ViewTable& view) {
  // Overlays 37 and 38 are the upper and lower halves of the lit front, y 0 to 320 and 320 to 640.
  // They come first so that the fitted parts lie on top of them. The beams are raised by a hook,
  // thus before any overlay, and show through the holes in 37. Overlay 80 covers y 76 to 126
  // inside that upper half, so it must stay away while the lights are on or it would hide the lit
  // picture.
  view[15].buttons({leftButton, rightButton, uturnViewButton})
      .hook(raiseTruckLights)
      .hook(showcaseMapTutor)
      .overlay(37, {1024, 320}, {512, 160}, truckLightsOn())
      .overlay(38, {1024, 320}, {512, 480}, truckLightsOn())
      .overlay(76, {104, 90}, {286, 407}, used(Item::headlight))
      .overlay(77, {92, 92}, {752, 402}, used(Item::headlight))
      .overlay(80, {338, 50}, {533, 101}, used(Item::lightbar) && !truckLightsOn())
      .overlay(85, {170, 112}, {281, 296}, used(Item::siren2))
      .overlay(86, {148, 122}, {762, 289}, used(Item::siren2))
      .overlay(106, {616, 192}, {510, 544}, used(Item::rags))
      .overlay(146, {60, 46}, {562, 139}, used(Item::windshield))
      .overlay(166, {118, 96}, {521, 366}, used(Item::coatofarms));
  // Overlays 56 and 69 are successive stages of one spot and must not show together. The first
  // begins at x 674 and the second at x 692, so a strip 18 wide of the earlier stage would stick
  // out on the left. Overlay 149 works the other way round: it is there from the start and goes
  // when nut3 is used.
  view[16].buttons({leftButton, rightButton, leftShiftButton, rightShiftButton, uturnViewButton, jumpViewButton})
      .overlay(56, {174, 160}, {761, 396}, used(Item::brakes2) && !used(Item::tiresinflated))
      .overlay(69, {170, 162}, {777, 397}, used(Item::tiresinflated))
      .overlay(82, {108, 28}, {314, 182}, used(Item::lightbar))
      .overlay(90, {76, 76}, {146, 298}, used(Item::siren2))
      .overlay(149, {78, 72}, {163, 384}, !used(Item::nut3))
      .overlay(160, {58, 124}, {685, 352}, used(Item::leg2))
      .overlay(161, {50, 108}, {863, 355}, used(Item::leg2));
  // Overlay 168 waits for a flag and not for a used item, so using the item alone does not bring
  // it up.
  view[17].buttons({leftButton, rightButton, uturnViewButton})
      .hook(catCallsFromAfar)
      .overlay(164, {150, 136}, {495, 448}, used(Item::plate))
      .overlay(168, {44, 92}, {760, 272}, is(&Flags::securedLEDs));
  // Drawing this view is what ends the tutorial. The hook runs at each drawing and relies on its
  // own check of the tutorial step to act once.
  view[18].buttons({leftButton, rightButton, leftShiftButton, rightShiftButton, uturnViewButton, jumpViewButton})
      .hook(endTutorial)
      .overlay(57, {128, 112}, {240, 404}, used(Item::brakes2) && !used(Item::tiresinflated))
      .overlay(70, {208, 176}, {242, 412}, used(Item::tiresinflated))
      .overlay(79, {112, 38}, {710, 199}, used(Item::lightbar))
      .overlay(89, {92, 122}, {894, 337}, used(Item::siren2));
  view[35].buttons({backButton});
  view[36].buttons({backButton});
  // The two conditions are independent: 104 appears with the rags, while 148 disappears with nut3,
  // so both, either or neither may show.
  view[37].buttons({backButton})
      .overlay(104, {258, 322}, {129, 285}, used(Item::rags))
      .overlay(148, {332, 272}, {516, 374}, !used(Item::nut3));
  view[38].buttons({leftButton, backButton})
      .overlay(55, {610, 640}, {433, 320}, used(Item::brakes2) && !used(Item::tiresinflated))
      .overlay(68, {1024, 640}, {512, 320}, used(Item::tiresinflated));
  view[39].buttons({upButton, backButton})
      .overlay(88, {112, 200}, {56, 378}, used(Item::siren2));
  view[40].buttons({backButton});
  view[41].buttons({backButton})
      .overlay(162, {122, 360}, {963, 460}, used(Item::leg2));
  view[42].buttons({backButton});
  view[43].buttons({backButton});
  // Overlay 12 fills the whole 1024 by 640 screen, so from then on it stands in for the view's own
  // picture.
  view[44].buttons({leftShiftButton})
      .overlay(12, {1024, 640}, {512, 320}, used(Item::transmission));
  view[49].buttons({backButton});
  view[50].buttons({backButton})
      .overlay(165, {724, 518}, {474, 259}, used(Item::plate));
  view[51].buttons({backButton})
      .overlay(102, {306, 284}, {549, 278}, used(Item::led));
  view[52].buttons({backButton})
      .overlay(163, {390, 202}, {829, 539}, used(Item::plate));
  // One of the two texts is chosen at each drawing, so the view changes its words as tasks are
  // completed.
  view[53].buttons({backButton})
      .hook(either(Condition(isthereLessThenTwoTasksLeft), describe(679), describe(545)));
  view[54].buttons({backButton});
  view[55].buttons({upButton})
      .overlay(72, {1024, 640}, {512, 320}, used(Item::tiresinflated));
  view[56].buttons({backButton});
  view[57].buttons({backButton})
      .overlay(58, {584, 454}, {578, 293}, used(Item::brakes2) && !used(Item::tiresinflated))
      .overlay(71, {1024, 640}, {512, 320}, used(Item::tiresinflated));
  view[58].buttons({backButton});
  view[59].buttons({backButton});
  view[60].buttons({backButton});
  view[61].buttons({upButton, backButton})
      .overlay(87, {264, 206}, {892, 493}, used(Item::siren2));
  view[62].buttons({backButton})
      .overlay(78, {1024, 334}, {512, 167}, used(Item::lightbar));
  view[63].buttons({backButton})
      .overlay(105, {240, 418}, {904, 431}, used(Item::rags));
  // The hook and the overlay have opposite conditions, so the view either describes what is wanted
  // or shows oxy4 in place.
  view[64].buttons({backButton})
      .hook(!used(Item::oxy4), describe(638))
      .overlay(142, {816, 628}, {408, 326}, used(Item::oxy4));
  view[65].buttons({backButton})
      .overlay(151, {770, 640}, {639, 320}, used(Item::hose))
      .overlay(154, {160, 134}, {176, 131}, used(Item::rswitch));
  // The same two items change view 65, so a change to these conditions belongs in both. Here the
  // overlays overlap between x 714 and 726, where 153 lies on top because it is added later.
  view[66].buttons({rightShiftButton})
      .overlay(152, {310, 640}, {869, 320}, used(Item::hose))
      .overlay(153, {688, 582}, {382, 311}, used(Item::rswitch));
  view[67].buttons({backButton})
      .overlay(150, {802, 458}, {513, 353}, used(Item::boots));
  view[68].buttons({rightShiftButton})
      .overlay(84, {1024, 480}, {512, 400}, used(Item::siren2));
  view[69].buttons({leftShiftButton})
      .overlay(83, {888, 390}, {444, 307}, used(Item::siren2));
  view[70].buttons({backButton})
      .overlay(74, {1024, 640}, {512, 320}, used(Item::headlight));
  view[71].buttons({backButton})
      .overlay(75, {1024, 640}, {512, 320}, used(Item::headlight));
  view[72].buttons({backButton})
      .overlay(167, {1024, 640}, {512, 320}, used(Item::coatofarms));
  view[73].buttons({backButton})
      .overlay(103, {1024, 640}, {512, 320}, used(Item::rags));
  view[74].buttons({backButton})
      .overlay(81, {428, 56}, {546, 482}, used(Item::lightbar))
      .overlay(145, {134, 64}, {605, 556}, used(Item::windshield));
  view[75].buttons({upButton, backButton})
      .overlay(147, {428, 144}, {720, 278}, used(Item::windshield));
  view[168].buttons({leftShiftButton, rightShiftButton})
      .overlay(159, {472, 640}, {676, 320}, used(Item::leg2));
  // The engine's overlay fills the screen and must stay first, or it would cover the battery and
  // the funnel. The funnel has two places: at 67 until the brake fluid is added, then at 73 until
  // the engine oil is added. With both flags set neither shows. If the oil were flagged first, 67
  // would still show, since it tests the brake fluid alone.
  view[169].buttons({leftShiftButton})
      .overlay(59, {1024, 640}, {512, 320}, used(Item::engine))
      .overlay(60, {376, 388}, {836, 306}, used(Item::battery))
      .overlay(67, {238, 396}, {119, 442}, used(Item::funnel) && !is(&Flags::brakeFluidsAdded))
      .overlay(73, {384, 278}, {660, 261}, used(Item::funnel) && !is(&Flags::engineOilAdded) && is(&Flags::brakeFluidsAdded));
  view[178].buttons({rightButton});
  view[179].buttons({backButton});
}
// clang-format on

}  // namespace halden
