#pragma once

#include "main/progress/play.h"

namespace halden {

// The current view's picture, hooks, overlays and buttons, and the frame of a photo series.
void displayCurrentView(Play& play);

}  // namespace halden
