#pragma once

#include "main/progress/play.h"
#include "main/shell/online_services.h"

namespace halden {

// Gets every touch that no control has taken, and hands it to the layer that owns the screen.
// The game acts when the finger comes down. It takes every touch.
bool imageClickEvent(Play& play, OnlineServices& online, const engine::Touch& touch);

}  // namespace halden
