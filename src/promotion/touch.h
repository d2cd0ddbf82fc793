#pragma once

#include <utility>

#include "engine/timeline.h"

namespace promotion {

// A listener that takes every touch, and acts as the finger comes down.
inline engine::TouchListener onPress(engine::Callback action) {
  return [action = std::move(action)](const engine::Touch& touch) {
    if (touch.phase == engine::Phase::began) action();
    return true;
  };
}

// The same, but a press that is not wanted goes on to what lies beneath.
inline engine::TouchListener onPressIf(std::function<bool()> isWanted, engine::Callback action) {
  return [isWanted = std::move(isWanted),
          press = onPress(std::move(action))](const engine::Touch& touch) {
    return (touch.phase != engine::Phase::began || isWanted()) && press(touch);
  };
}

}  // namespace promotion
