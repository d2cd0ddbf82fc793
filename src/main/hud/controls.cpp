/*
 * Creates the buttons that lie over a view once, then shows or hides them mostly by moving them to
 * the front or back of the stage. Only the mute and inventory pictures are replaced, since their
 * files depend on the sound switch and on the item in hand.
 */
#include "main/hud/controls.h"

#include <fmt/core.h>

#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr Size kBarButton{117, 106};
constexpr Size kArrow{120, 120};
constexpr Size kShiftArrow{139, 141};

constexpr TextId kMapTitle = 120;
constexpr TextId kMapExit = 121;

struct NavPicture {
  NavButton button;
  const char* file;
  Size size;
  Point centre;
};

// Back and uturn share one place, and so do up, exit and jump, so whichever was raised last covers
// the others there. The shift arrows are drawn larger than their tap zones: the left one spans x
// from 0 to 139, while zones::shiftLeft takes taps from 5 to 125.
constexpr NavPicture kNavPictures[] = {
    {NavButton::leftButton, "core/left.png", kArrow, zones::left.centre()},
    {NavButton::rightButton, "core/right.png", kArrow, zones::right.centre()},
    {NavButton::backButton, "core/back.png", kArrow, zones::back.centre()},
    {NavButton::uturnViewButton, "core/uturn.png", kArrow, zones::back.centre()},
    {NavButton::upButton, "core/up.png", kArrow, zones::up.centre()},
    {NavButton::exitViewButton, "core/exit.png", kArrow, zones::up.centre()},
    {NavButton::jumpViewButton, "core/jump.png", kArrow, zones::up.centre()},
    {NavButton::leftShiftButton, "core/left_shift.png", kShiftArrow, {69.5, 480.5}},
    {NavButton::rightShiftButton, "core/right_shift.png", kShiftArrow, {958.5, 480.5}},
};

}  // namespace

Controls::Controls(const Context& context)
    : Context(context),
      mapButton_(stage.addPicture("core/map.png", kBarButton, {178.5, 593}).toBack()),
      mapTitleText_(stage.addText({getText(kMapTitle), scaleFontSize(45)}, {512, 118}).toBack()),
      mapExitButton_(
          stage.addText({getText(kMapExit), scaleFontSize(26)}, {185, 550}, grey(0.8)).toBack()) {
  for (const NavPicture& picture : kNavPictures) {
    navButtons_[picture.button] = stage.addPicture(picture.file, picture.size, picture.centre);
  }
}

void Controls::refreshMuteButton() {
  if (state.flagPlayNoises) {
    sounds.restoreEnvironmentalSounds();
  } else {
    sounds.muteEnvironmentalSounds();
  }
  // A bool is formatted as a word, so the files are core/audio_true.png and core/audio_false.png.
  const std::string file = fmt::format("core/audio_{}.png", state.flagPlayNoises);
  muteButton_.replace(stage.addPicture(file, kBarButton, {61.5, 593}));
  // Makes the message board drop whatever is pending at its next showPendingMessage.
  state.flagNoMessage = true;
}

void Controls::remakeInventoryButton() {
  // Removed before the check, so that putting the item away leaves no picture behind.
  inventoryButton_.remove();
  if (!game.selectedItem) return;
  const std::string file = fmt::format("inventory/{}.png", infoOf(*game.selectedItem).key);
  inventoryButton_.replace(
      stage.addPicture(file, zones::inventory.size(), zones::inventory.centre()));
  // The slot tests false if the picture could not be loaded, and only then does the report below
  // run.
  if (inventoryButton_) return;

  const std::string problem = "Failed to load inventory button: " + file;
  print("ERROR: " + problem);
  engine.alerts.show({"ERROR", problem});
}

void Controls::raiseMapTexts() const {
  engine::raise({mapTitleText_, mapExitButton_});
}

void Controls::lowerBottomBar() const {
  inventoryButton_.toBack();
  muteButton_.toBack();
  mapButton_.toBack();
}

}  // namespace halden
