/*
 * Shows queued alerts one at a time, in the order they came. An alert is drawn at once only if no
 * other is up; otherwise it waits until answer() has closed those before it. drawFront() empties
 * the stage and builds the front alert anew, and its buttons lead back to answer().
 */
#include "engine/alerts.h"

#include <utility>

#include "engine/palette.h"

namespace engine {
namespace {

constexpr float kPanelWidth = 680;
constexpr float kMargin = 28;
constexpr float kTextWidth = kPanelWidth - 2 * kMargin;
constexpr float kButtonHeight = 56;
constexpr float kWidestButton = 230;
constexpr float kGap = 14;

using namespace palette;

}  // namespace

void Alerts::show(Alert alert) {
  queue_.push_back(std::move(alert));
  if (queue_.size() == 1) drawFront();
}

bool Alerts::answer(int button) {
  if (!front() || button < Alert::kDismissed || button > std::ssize(front()->buttons)) return false;
  // The alert is out of the queue and the next one drawn before the listener runs, so a listener
  // may itself show another alert.
  const Alert answered = std::move(queue_.front());
  queue_.pop_front();
  drawFront();
  if (answered.onAnswer) answered.onAnswer(button);
  return true;
}

void Alerts::drawFront() {
  stage_.root().removeChildren();
  if (!front()) return;

  const Handle title = stage_.addText({front()->title, 32, Align::centre, {kTextWidth}}, {}, kLamp);
  const Handle message =
      stage_.addText({front()->message, 25, Align::centre, {kTextWidth}}, {}, kCream);
  const float height =
      title.size().height + kGap + message.size().height + kButtonHeight + 3 * kMargin;
  const Rect panel = Rect::around(kScreenCentre, {kPanelWidth, height});

  title.setAnchor(kTopCentre).setPosition({kScreenCentre.x, panel.top + kMargin});
  message.setAnchor(kTopCentre)
      .setPosition(title.position() + Point{0, title.size().height + kGap});
  // Each toBack() goes beneath what is there, so the veil ends up below the panel, and the panel
  // below the texts.
  stage_.addBox(panel.size(), panel.centre(), kPlum, {18, 3, kBrass}).toBack();
  stage_.addBox(kScreenSize, kScreenCentre, kVeil).toBack();
  drawButtons(front()->buttons, panel.bottom - kMargin - kButtonHeight / 2);
}

void Alerts::drawButtons(const std::vector<std::string>& labels, float y) {
  const auto count = static_cast<float>(labels.size());
  // Two buttons keep the full width of 230. Three would not fit in 624, so the pitch becomes 638 /
  // 3, about 212.7, and each button about 198.7 wide.
  const float pitch = std::min(kWidestButton + kGap, (kTextWidth + kGap) / count);
  Point centre{kScreenCentre.x - pitch * (count - 1) / 2, y};
  int button = 1;
  for (const std::string& label : labels) {
    stage_.addBox({pitch - kGap, kButtonHeight}, centre, kEnamel, {12, 2, kBrass})
        .onTap([this, button](Point) { return answer(button); });
    stage_.addText({label, 24}, centre);
    centre.x += pitch;
    ++button;
  }
}

}  // namespace engine
