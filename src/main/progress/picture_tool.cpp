/*
 * Steps the game through four truck views as a chain of timed calls. For each one
 * prepareToTakeAPicture() sets the view and redraws with the interface hidden, and a timer then
 * runs takeAPicture(), which saves the image and prepares the next. endSeries() brings the
 * interface back and hands the file names to the sharing dialog.
 */
#include "main/progress/picture_tool.h"

#include <fmt/core.h>

#include <array>

#include "main/hud/sounds.h"
#include "main/progress/sharing.h"

namespace halden {
namespace {

constexpr std::array viewsToVisit{views::truckDriverSide, views::truckPassengerSide,
                                  views::truckFront, views::truckRear};
constexpr Milliseconds delayBetweenPictures = 500;
constexpr TextId kPicturesTaken = 154;

}  // namespace

PictureTool::PictureTool(const Context& context) : Context(context), frame_(stage.addGroup()) {
  stage.addFullScreenPicture(std::string(kFrame)).moveInto(frame_);
  stage.addText({getText(kPictureTitle), scaleFontSize(40)}, {512, 570}).moveInto(frame_);
  stage.addText({getText(text::gameTitle), scaleFontSize(32)}, {512, 610}, grey(0.9))
      .moveInto(frame_);
  frame_.toBack();
}

std::filesystem::path PictureTool::fileOf(std::size_t shot) const {
  // Names count from 1, so shot 0 is caps_1.jpg. Every series reuses the same four names.
  return engine.platform.directories.documents / fmt::format("caps_{}.jpg", shot + 1);
}

void PictureTool::startSeries() {
  prepareToTakeAPicture(0);
}

void PictureTool::prepareToTakeAPicture(std::size_t shot) {
  // Shots run from 0 to 3; shot 4 ends the chain.
  if (shot == viewsToVisit.size()) return endSeries();
  shot_ = shot;
  game.view = viewsToVisit[shot];
  state.flagHideInterfaces = true;
  shell.displayImages();
  sounds.makeCameraNoise();
  timeline.after(delayBetweenPictures, [this, shot] { takeAPicture(shot); });
}

void PictureTool::takeAPicture(std::size_t shot) {
  // A failed capture is only logged, and the series goes on with the next view.
  if (!engine.platform.graphics.capture(stage.drawList(), fileOf(shot))) {
    print("ERROR: Could not save " + fileOf(shot).string());
  }
  prepareToTakeAPicture(shot + 1);
}

void PictureTool::endSeries() {
  shot_.reset();
  state.flagHideInterfaces = false;
  if (!flags.gameOver) setMessage(kPicturesTaken);
  shell.displayImages();

  std::vector<std::filesystem::path> pictures;
  for (std::size_t shot = 0; shot < viewsToVisit.size(); ++shot) pictures.push_back(fileOf(shot));
  askUserWhereToSaveImages(*this, pictures, [this] {
    // Dismissing the dialog never gets here, so the flag waits for a button.
    if (!flags.gameOver) return;
    state.flagTEMPlastSetOfPicturesCompleted = true;
    shell.displayImages();
  });
}

}  // namespace halden
