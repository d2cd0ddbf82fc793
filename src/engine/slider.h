#pragma once

#include <functional>

#include "engine/stage.h"

namespace engine {

// A horizontal slider from 0 to 100, which reports every change. Removing it ends it.
Handle addSlider(Stage& stage, Point centre, float width, int value,
                 std::function<void(int)> onChange);

}  // namespace engine
