/*
 * Registers the hall's views: their buttons, remarks and the overlays that follow what the player
 * has found. Many things can be seen from afar and close up, so one item or flag drives overlays
 * in several views, each with its own size and place. Entries with nothing but buttons look the
 * same whatever has been found.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addHallViews(ViewTable& view) {
  view[19].buttons({leftShiftButton, rightShiftButton})
      .overlay(136, {124, 98}, {600, 425}, found(Item::hose));
  // Close-ups of these spots repeat the conditions: boots in views 106 and 107, matches and the
  // white cab stab in view 108. A changed condition has to change there as well.
  view[20].buttons({leftShiftButton, rightShiftButton, uturnViewButton})
      .overlay(18, {124, 86}, {436, 465}, found(Item::boots))
      .overlay(117, {80, 78}, {734, 389}, found(Item::matches))
      .overlay(118, {138, 84}, {558, 378}, is(&Flags::foundWhiteCabStab))
      .overlay(135, {196, 168}, {268, 454}, found(Item::windshield));
  view[21].buttons({leftShiftButton, rightShiftButton})
      .overlay(119, {144, 186}, {952, 343}, is(&Flags::foundBlueToolStab));
  // The funnel and foundOxyGD return in view 113, and foundBlueToolStab in views 21 and 114.
  view[22].buttons({leftShiftButton, rightShiftButton})
      .overlay(65, {72, 76}, {626, 452}, found(Item::funnel))
      .overlay(120, {298, 188}, {183, 456}, is(&Flags::foundBlueToolStab))
      .overlay(134, {58, 116}, {507, 440}, is(&Flags::foundOxyGD));
  // Two separate overlays are enough here because they do not touch: the first covers x 530 to
  // 732, the second x 746 to 1024. View 77 shows the same two finds and needs another way.
  view[23].buttons({leftShiftButton, rightShiftButton})
      .overlay(46, {202, 194}, {631, 401}, is(&Flags::foundOtherTire))
      .overlay(48, {278, 140}, {885, 414}, found(Item::column));
  view[24].buttons({leftShiftButton, rightShiftButton, uturnViewButton})
      .hook(showcaseMapTutor)
      .overlay(53, {128, 84}, {584, 338}, found(Item::brakes1))
      .overlay(141, {54, 24}, {625, 362}, found(Item::usb));
  view[25].buttons({leftShiftButton, rightShiftButton})
      .overlay(101, {206, 84}, {221, 398}, found(Item::rags))
      .overlay(137, {110, 92}, {625, 130}, found(Item::bearhat));
  view[26].buttons({leftShiftButton, rightShiftButton})
      .overlay(125, {110, 96}, {361, 462}, found(Item::yswitch));
  view[27].buttons({backButton})
      .hook(ambient(693));
  view[76].buttons({backButton})
      .hook(ambient(text::drain));
  // These overlays overlap, so there is one for each combination and the conditions exclude each
  // other. With only the column found it is 43, with only the tire 44, with both 45, and with
  // neither none.
  view[77].buttons({backButton, rightShiftButton})
      .overlay(43, {500, 400}, {774, 440}, found(Item::column) && !is(&Flags::foundOtherTire))
      .overlay(44, {772, 486}, {638, 397}, !found(Item::column) && is(&Flags::foundOtherTire))
      .overlay(45, {744, 490}, {652, 395}, found(Item::column) && is(&Flags::foundOtherTire));
  view[78].buttons({backButton});
  view[79].buttons({backButton});
  view[80].buttons({backButton})
      .hook(ambient(text::blockWall));
  view[81].buttons({leftShiftButton, rightShiftButton});
  view[82].buttons({backButton})
      .overlay(30, {58, 50}, {393, 437}, is(&Flags::foundBucketNut));
  // The description stays until both items are found: with the headlight found but not the
  // rswitch, it is still given.
  view[83].buttons({backButton, leftShiftButton})
      .hook(!found(Item::headlight) || !found(Item::rswitch), describe(704));
  view[84].buttons({upButton})
      .overlay(31, {160, 232}, {586, 354}, found(Item::rswitch));
  // The hook and the overlay have opposite conditions, so the description ends when the overlay
  // appears.
  view[85].buttons({leftShiftButton})
      .hook(!found(Item::headlight), describe(706))
      .overlay(34, {614, 564}, {483, 316}, found(Item::headlight));
  // Rags also show in view 25, under the same condition.
  view[98].buttons({backButton})
      .overlay(100, {290, 162}, {293, 165}, found(Item::rags));
  view[99].buttons({upButton})
      .overlay(35, {290, 226}, {483, 527}, found(Item::led));
  view[100].buttons({backButton})
      .hook(ambient(text::crate))
      .overlay(29, {524, 412}, {504, 434}, found(Item::coatofarms));
  // The remark is made only while the yswitch is still there to be found; afterwards the overlay
  // takes over.
  view[101].buttons({backButton, rightShiftButton})
      .hook(!found(Item::yswitch), say(732))
      .overlay(124, {58, 52}, {391, 212}, found(Item::yswitch));
  view[102].buttons({backButton, leftShiftButton});
  view[103].buttons({backButton});
  view[104].buttons({backButton});
  view[105].buttons({backButton});
  view[106].buttons({backButton})
      .overlay(14, {330, 360}, {631, 316}, found(Item::boots));
  // Finding the boots changes two areas here, a strip along the bottom and a full-height one at
  // the right edge. Both need the same condition, or half of the change would show.
  view[107].buttons({upButton})
      .hook(ambient(737))
      .overlay(16, {440, 140}, {804, 570}, found(Item::boots))
      .overlay(17, {222, 640}, {913, 320}, found(Item::boots))
      .overlay(122, {70, 78}, {637, 439}, is(&Flags::foundBootNut));
  view[108].buttons({backButton})
      .overlay(115, {510, 342}, {351, 267}, is(&Flags::foundWhiteCabStab))
      .overlay(116, {112, 112}, {828, 138}, found(Item::matches));
  view[109].buttons({backButton});
  view[110].buttons({backButton});
  view[111].buttons({backButton});
  view[112].buttons({backButton});
  view[113].buttons({backButton})
      .overlay(64, {168, 136}, {446, 442}, found(Item::funnel))
      .overlay(133, {142, 196}, {257, 312}, is(&Flags::foundOxyGD));
  view[114].buttons({backButton})
      .overlay(121, {240, 370}, {120, 313}, is(&Flags::foundBlueToolStab));
  view[157].buttons({backButton});
  view[164].buttons({backButton});
  view[165].buttons({backButton});
  view[166].buttons({backButton});
  view[167].buttons({backButton})
      .hook(ambient(364));
}
// clang-format on

}  // namespace halden
