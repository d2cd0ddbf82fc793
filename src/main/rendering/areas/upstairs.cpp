/*
 * Fills in the upstairs views, where overlays follow what has been found, whether or not it has
 * been used yet.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addUpstairsViews(ViewTable& view) {
  // The oswitch also changes view 122, so the two conditions have to agree.
  view[28].buttons({uturnViewButton})
      .hook(ambient(694))
      .overlay(127, {180, 118}, {934, 221}, found(Item::oswitch));
  // Shows two finds that have their own closer views: the lightbar in 162 and foundOxySR in 163.
  // Each pair shares its condition, so near and far views agree.
  view[29].buttons({uturnViewButton})
      .overlay(63, {124, 356}, {230, 286}, found(Item::lightbar))
      .overlay(129, {110, 192}, {761, 420}, is(&Flags::foundOxySR));
  view[122].buttons({backButton})
      .overlay(126, {134, 148}, {275, 340}, found(Item::oswitch));
  view[123].buttons({backButton});
  view[124].buttons({backButton});
  view[125].buttons({backButton})
      .hook(ambient(747))
      .overlay(123, {76, 76}, {756, 272}, is(&Flags::foundFishNut));
  view[126].buttons({backButton})
      .hook(ambient(689));
  view[127].buttons({backButton})
      .hook(ambient(749));
  view[128].buttons({backButton})
      .hook(ambient(750));
  view[133].buttons({upButton})
      .hook(ambient(753));
  view[160].buttons({rightShiftButton})
      .hook(ambient(516));
  // The description is offered at each drawing until hadNap is set.
  view[161].buttons({backButton})
      .hook(!is(&Flags::hadNap), describe(607));
  view[162].buttons({backButton})
      .overlay(62, {304, 542}, {360, 271}, found(Item::lightbar));
  view[163].buttons({backButton})
      .hook(ambient(752))
      .overlay(128, {216, 334}, {406, 473}, is(&Flags::foundOxySR));
}
// clang-format on

}  // namespace halden
