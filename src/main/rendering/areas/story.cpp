/*
 * Fills in the story views, which offer no navigation buttons and act through their hooks alone,
 * run in the order added.
 */
#include "main/rendering/areas.h"
#include "main/rendering/hooks.h"

namespace halden {

using enum NavButton;

// clang-format off
void addStoryViews(ViewTable& view) {
  view[12].buttons({})
      .hook(drawEndView);
  view[158].buttons({})
      .hook(hideInterface);
  view[170].buttons({})
      .hook(displayRateAppTextStrings);
  view[171].buttons({})
      .hook(advanceToTheCat);
  view[172].buttons({})
      .hook(advanceToTheCat);
  view[174].buttons({})
      .hook(advanceToTheCat);
  view[175].buttons({})
      .hook(advanceToTheCat);
  view[176].buttons({})
      .hook(advanceToTheCat);
  // The hook clears the hiding flag before the renderer tests it, so the controls return in this
  // same drawing.
  view[177].buttons({})
      .hook(reachTheCat);
  view[180].buttons({})
      .hook(drawEndView)
      .hook(sound("emergcall"));
}
// clang-format on

}  // namespace halden
