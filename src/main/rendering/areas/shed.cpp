/*
 * Registers the shed's views, where notes and guiding hooks lead the player and overlays mark the
 * tools already found.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addShedViews(ViewTable& view) {
  view[1].buttons({})
      .hook(guideToShed);
  view[5].buttons({backButton})
      .hook(note({209, {-190, 50}, Arrow::left}));
  view[6].buttons({})
      .hook(note({209, {50, -20}, Arrow::bottomRight}));
  // Note 210 shows until allToolsFound() holds, then 216 with its sound. The overlays test single
  // items, so they appear one by one before that.
  view[7].buttons({rightShiftButton})
      .hook(either(allToolsFound(), noteWithSound({216, {225, 0}, Arrow::bottomRight}), note({210, {-160, -140}})))
      .overlay(1, {228, 130}, {336, 363}, found(Item::hammer))
      .overlay(3, {142, 160}, {869, 418}, found(Item::paintgun))
      .overlay(36, {70, 56}, {631, 308}, found(Item::cordless));
  view[8].buttons({backButton})
      .hook(ambient(689));
  view[9].buttons({backButton});
  view[10].buttons({backButton});
  view[11].buttons({backButton});
  view[14].buttons({leftShiftButton})
      .hook(guideThePainting);
}
// clang-format on

}  // namespace halden
