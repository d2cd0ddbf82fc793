#pragma once

#include "main/progress/play.h"

namespace halden {

// The roadster in the parking: its game's slide show the first time, then the offer of that game.
void showcaseDOV(Play& play);

void offerGameDownload(const Context& context, const AppInfo& app);

}  // namespace halden
