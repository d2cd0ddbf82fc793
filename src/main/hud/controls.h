#pragma once

#include <map>

#include "main/hud/context.h"

namespace halden {

enum class NavButton {
  backButton,
  uturnViewButton,
  upButton,
  exitViewButton,
  jumpViewButton,
  leftButton,
  rightButton,
  leftShiftButton,
  rightShiftButton,
};

// Where the controls take their taps. None has a listener: the router and the hotspots test these.
namespace zones {
inline constexpr Rect back{700, 515, 820, 635};
inline constexpr Rect up{700, 100, 820, 220};
inline constexpr Rect left{5, 280, 125, 400};
inline constexpr Rect right{899, 280, 1019, 400};
inline constexpr Rect shiftLeft{5, 420, 125, 540};
inline constexpr Rect shiftRight{899, 420, 1019, 540};
inline constexpr Rect mute{0, 538, 120, 640};
inline constexpr Rect map{121, 538, 235, 640};
inline constexpr Rect inventory{824, 520, 1024, 640};
}  // namespace zones

// The buttons that lie over a view.
class Controls : private Context {
 public:
  explicit Controls(const Context& context);

  // Makes the button and the environmental sounds follow the sound switch.
  void refreshMuteButton();
  // Shows the item in hand.
  void remakeInventoryButton();

  void raiseMuteButton() const { muteButton_.toFront(); }
  void raiseMapButton() const { mapButton_.toFront(); }
  void raise(NavButton button) const { navButtons_.at(button).toFront(); }
  void raiseMapTexts() const;
  void lowerBottomBar() const;

 private:
  Slot muteButton_;
  Slot inventoryButton_;
  Handle mapButton_;
  Handle mapTitleText_;
  Handle mapExitButton_;
  std::map<NavButton, Handle> navButtons_;
};

}  // namespace halden
