/*
 * Builds a slider from a group, a track and a knob, and turns each touch that is not cancelled
 * into a whole value, which moves the knob and goes to the listener.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kMaximum = 100;
constexpr float kKnob = 24;
constexpr float kHeight = 29;

}  // namespace

Handle addSlider(Stage& stage, Point centre, float width, int value,
                 std::function<void(int)> onChange) {
  const Handle slider = stage.addGroup(centre).setSize({width + kKnob, kHeight});
  stage.addBox({width, 6}, {}, grey(0.6), {3}).moveInto(slider);
  const Handle knob = stage.addBox({kKnob, kKnob}, {}, grey(0.95), {kKnob / 2}).moveInto(slider);
  const auto show = [=](int shown) { knob.setX((shown / kMaximum - 0.5F) * width); };
  show(value);

  return slider.onTouch([=, &stage, onChange = std::move(onChange)](const Touch& touch) {
    if (touch.phase == Phase::cancelled) return true;
    // Keeps the movement coming here after the finger leaves the narrow group.
    stage.setFocus(slider);
    // On a width of 200, a touch 50 right of the centre gives 0.75, thus 75; beyond the ends it
    // stays at 0 or 100.
    const float share = std::clamp((touch.at.x - centre.x) / width + 0.5F, 0.0F, 1.0F);
    const auto chosen = static_cast<int>(std::lround(share * kMaximum));
    show(chosen);
    onChange(chosen);
    return true;
  });
}

}  // namespace engine
