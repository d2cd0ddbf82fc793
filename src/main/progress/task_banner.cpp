/*
 * Shows the banner for a completed task: it slides in, rests, and fades out. The pieces are
 * gathered in one group so that a single pair of tweens moves and fades them together.
 */
#include "main/progress/task_banner.h"

#include <fmt/core.h>

#include "engine/strings.h"
#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr TextId kTitle = 36;
constexpr TextId kDescription = 37;

constexpr Point kStart{1788, 300};
constexpr float kEndX = 924;
constexpr Size kTextBox{424, 160};
constexpr Milliseconds kSlideTime = 1100;
constexpr Milliseconds kTimeOnView = 1500;
constexpr Milliseconds kFadeTime = 1100;

}  // namespace

void TaskBanner::showCompletedItemOpt(Task task, bool playSound) {
  print(fmt::format("**** showCompletedItem {}", task.number));
  // After the game is over there is no banner, sound or ad, just the log line.
  if (flags.gameOver) return;

  const std::string description =
      engine::replaceAll(getText(kDescription), "YYYY", getText(checklistItem(task).titleid));
  // Reusing the slot means a new banner takes the place of one still on view.
  banner_.replace(stage.addGroup(kStart));
  for (const Handle& piece : {
           stage.addPicture("core/completed.png", {764, 160}, {}),
           stage.addText({description, scaleFontSize(24), Align::left, kTextBox}, {-120, 70},
                         {0.46, 0.83, 0.33}),
           stage.addText({getText(kTitle), scaleFontSize(30), Align::right, kTextBox}, {-140, 20},
                         {0.21, 0.86, 0}),
           stage.addPicture(iconOf(TaskState::completed), {75, 75}, {-362, -60}),
       }) {
    piece.moveInto(banner_);
  }
  timeline.tween(banner_, {.time = kSlideTime, .x = kEndX, .easing = engine::easing::outElastic});
  // Both tweens are scheduled now. The slide ends at 1100 ms, the fade starts at 1100 + 1500 =
  // 2600 ms and ends at 3700 ms.
  timeline.tween(banner_, {.time = kFadeTime, .delay = kSlideTime + kTimeOnView, .alpha = 0});

  if (playSound) sounds.makeNoise("checklist/taskcompleted.mp3");
  services.displayAdIfEnoughTimeHasPassed();
}

}  // namespace halden
